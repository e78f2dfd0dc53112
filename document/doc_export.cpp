// Export Html and the online-solver link: the puzzle handed to the outside world.
#include <string>

#include "document/doc_sudoku.h"
#include "platform/files.h"
#include "platform/services.h"

namespace {

// One box of the page: a table of its three rows, givens in grey and a white "0" elsewhere so
// that every cell keeps the same size.
void AppendBox(std::string& strOut, const CBoard& board, int nTop, int nLeft) {
    // Appends to strOut the box whose top left cell is at nTop, nLeft, both being 0, 3 or 6.
    strOut += "<table  border=1 cellpadding=0 cellspacing=0 bordercolor=black>\n";
    for (int r = nTop; r < nTop + 3; ++r) {
        strOut += "  <tr class=siffror vAlign=center align=middle> \n";
        for (int c = nLeft; c < nLeft + 3; ++c) {
            // Cells are numbered row by row: row 4, column 7 is cell 43.
            int nCell = r * 9 + c;
            if (board.m_abGiven[nCell]) {
                strOut += "     <td width=33 height=33>";
                // The digit comes from the solution, which for a given is the printed digit; the
                // player's own entries never reach the page.
                strOut += static_cast<char>('0' + board.m_aSolution[nCell]);
                strOut += ' ';
            } else {
                strOut += "     <td width=33 height=33 style=\"color:white\">0 ";
            }
        }
        strOut += "\n  </tr>\n";
    }
    strOut += "</table>\n";
}

}  // namespace

// Builds the whole page in memory from the current board, so that WriteExportHtml can hand it over
// in one piece.
std::string CDocSuDoKu::ExportHtmlText() const {
    std::string strOut =
        "<link href=\"stylesheet\" rel=\"stylesheet\" type=\"text/css\">\n"
        "<html>\n"
        "<head>\n"
        "<title> A Sudoku Puzzle</title>\n"
        "<style type=\"text/css\">\n"
        ".siffror {\n"
        " BACKGROUND-POSITION: center center; FONT-WEIGHT: bold; FONT-SIZE: 12pt; COLOR: #666666; "
        "FONT-FAMILY: Arial, Helvetica, sans-serif \n"
        "}\n"
        "</style>\n"
        "</head>\n"
        "<body>\n"
        "<h1>A Sudoku Puzzle</h1>\n"
        "<table  border=0 cellpadding=0 cellspacing=0>\n"
        "<tr><td>\n"
        "<table  border=0 cellpadding=2 cellspacing=0>\n";
    // Steps of three visit the nine boxes from left to right, then down, each in a cell of the
    // outer table.
    for (int nTop = 0; nTop < 9; nTop += 3) {
        strOut += "<tr>\n";
        for (int nLeft = 0; nLeft < 9; nLeft += 3) {
            strOut += "<td>\n";
            AppendBox(strOut, m_board, nTop, nLeft);
        }
        strOut += "</tr>\n";
    }
    strOut += "</table>\n</tr>\n<tr><td align=right>\n<font face=\"arial\" size=-2>\n";
    strOut += "<A href=\"" + m_settings.HomeAddress() + "\">The Sudoku Numora</A>\n";
    strOut += "</table>\n</body>\n</html>\n";
    return strOut;
}

// Shows no message itself: failure comes back as false with the reason in strError, and the caller
// decides what to tell the user.
bool CDocSuDoKu::WriteExportHtml(const std::string& strPath, std::string& strError) const {
    return platform::WriteFileAtomic(strPath, ExportHtmlText(), strError);
}

void CDocSuDoKu::OnFileExportHtml() {
    std::string strError;
    if (!WriteExportHtml(EXPORT_HTML_FILE, strError)) {
        platform::ShowMessage("Could not create the file");
        return;
    }
    // Comes before the attempt to open the page, so the user knows the file exists even if no
    // program can show it.
    platform::ShowMessage("sudokufile.html created!");
    if (!platform::ShellOpen(EXPORT_HTML_FILE)) platform::ShowMessage("Could not open the  document!");
}

// Returns an empty string unless the givens have exactly one solution. All the work is done on a
// copy, so asking for the address changes nothing in the running game.
std::string CDocSuDoKu::OnlineSolverAddress() const {
    // Only the givens count, whatever the mode; the key needs the full solution beside them.
    CBoard copy = m_board;
    // Clears the solution digits of all cells but the givens, so that the later Solve starts from
    // the givens alone.
    for (int i = 0; i < 81; ++i) copy.m_aSolution[i] = copy.m_abGiven[i] ? copy.m_aSolution[i] : 0;
    // A low cap is enough, because the answer only matters as one or not one.
    if (copy.CountGivenSolutions(5) != 1) return "";
    copy.Solve();
    return m_settings.strSite + "/en/solve/index.php?pz1=" + copy.GetPatternKey();
}

void CDocSuDoKu::OnOnlineSolver() {
    std::string strAddress = OnlineSolverAddress();
    // Without a unique solution there is no address, and the command ends without a message.
    if (strAddress.empty()) return;
    if (!platform::ShellOpen(strAddress)) platform::ShowMessage("Could not open the Internet document!");
}

// properties, info, import, to-sud and export-html: the game document's own work, done by the
// same document code the program uses.
#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/options.h"
#include "cli/puzzle_reader.h"
#include "document/doc_sudoku.h"
#include "platform/files.h"

namespace cli {
namespace {

// The puzzle as the givens of a game, the way Import leaves it: play mode, empty history.
void LoadGivens(CDocSuDoKu& doc, const Puzzle& puzzle) {
    for (int i = 0; i < 81; ++i) {
        doc.m_board.m_aSolution[i] = puzzle.aCells[i];
        doc.m_board.m_aCells[i] = puzzle.aCells[i];
        doc.m_board.m_abGiven[i] = puzzle.aCells[i] != 0;
    }
    doc.SetConfigureMode(false);
}

void PrintProperties(const CDocSuDoKu& doc) {
    for (int i = 0; i < doc.GetPropertyCount(); ++i) std::printf("%s\n", doc.GetProperty(i).c_str());
}

// The first puzzle line of standard input; false (reported) when there is none.
bool ReadOnePuzzle(Puzzle& out) {
    bool bFound = false;
    bool bOk = ForEachPuzzle({}, [&](const Puzzle& puzzle) {
        if (!bFound) out = puzzle;
        bFound = true;
    });
    if (!bFound && bOk) std::fprintf(stderr, "error: -: no puzzle given\n");
    return bFound;
}

int RunProperties(const std::vector<std::string>& args) {
    COptions options;
    if (!options.Parse(args, {})) return UsageError(options.Error());
    bool bOk = ForEachPuzzle(options.Positional(), [&](const Puzzle& puzzle) {
        CDocSuDoKu doc;
        LoadGivens(doc, puzzle);
        PrintProperties(doc);
        std::printf("\n");
    });
    return bOk ? EXIT_OK : EXIT_INPUT_ERROR;
}

int RunInfo(const std::vector<std::string>& args) {
    COptions options;
    if (!options.Parse(args, {})) return UsageError(options.Error());
    if (options.Positional().empty()) return UsageError("info needs at least one .sud file");
    int nExit = EXIT_OK;
    for (const std::string& strFile : options.Positional()) {
        CDocSuDoKu doc;
        std::string strError;
        CDocSuDoKu::LoadResult result = doc.LoadFile(strFile, strError);
        if (result == CDocSuDoKu::LoadResult::BadFormat ||
            result == CDocSuDoKu::LoadResult::ReadError) {
            std::fflush(stdout);
            std::fprintf(stderr, "error: %s: %s\n", strFile.c_str(), strError.c_str());
            nExit = EXIT_INPUT_ERROR;
            continue;
        }
        PrintProperties(doc);
        std::printf("history %d %d\n", doc.m_nHistoryPos, doc.m_nHistoryCount);
        for (int r = 0; r < 9; ++r) {
            std::string strRow(9, '.');
            for (int c = 0; c < 9; ++c) {
                int n = doc.m_board.m_aCells[r * 9 + c];
                if (n >= 1 && n <= 9) strRow[c] = static_cast<char>('0' + n);
            }
            std::printf("%s\n", strRow.c_str());
        }
        std::string strGivens(81, '.');
        for (int i = 0; i < 81; ++i)
            if (doc.m_board.m_abGiven[i]) strGivens[i] = 'G';
        std::printf("givens %s\n\n", strGivens.c_str());
    }
    return nExit;
}

int RunImport(const std::vector<std::string>& args) {
    COptions options;
    if (!options.Parse(args, {})) return UsageError(options.Error());
    if (options.Positional().size() > 1) return UsageError("import reads one file at most");
    std::string strText;
    if (options.Positional().empty() || options.Positional()[0] == "-") {
        std::vector<char> buffer(IMPORT_FILE_LIMIT + 1);
        std::cin.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        size_t nRead = static_cast<size_t>(std::cin.gcount());
        if (nRead > IMPORT_FILE_LIMIT) {
            std::fprintf(stderr, "error: -: the text is larger than %zu bytes\n", IMPORT_FILE_LIMIT);
            return EXIT_INPUT_ERROR;
        }
        strText.assign(buffer.data(), nRead);
    } else {
        const std::string& strFile = options.Positional()[0];
        std::vector<uint8_t> bytes;
        std::string strError;
        if (!platform::ReadWholeFile(strFile, IMPORT_FILE_LIMIT, bytes, strError)) {
            std::fprintf(stderr, "error: %s: %s\n", strFile.c_str(), strError.c_str());
            return EXIT_INPUT_ERROR;
        }
        strText.assign(bytes.begin(), bytes.end());
    }
    CPositionText position;
    std::string strWhy;
    switch (ReadPositionText(strText, position, strWhy)) {
        case EReadResult::Read:
            break;
        case EReadResult::Refused:
            std::fprintf(stderr, "error: %s\n", strWhy.c_str());
            return EXIT_INPUT_ERROR;
        case EReadResult::Unknown:
            std::fprintf(stderr, "Invalid or unknown format\n");
            return EXIT_INPUT_ERROR;
    }
    std::printf("%s\n", FormatCells(position.aGivens).c_str());
    return EXIT_OK;
}

int RunToGrid(const std::vector<std::string>& args) {
    COptions options;
    if (!options.Parse(args, {})) return UsageError(options.Error());
    bool bOk = ForEachPosition(options.Positional(), [&](const PositionInput& input) {
        CBoard board;
        PositionToBoard(input.position, board);
        std::printf("%s\n", FormatPositionText(board).c_str());
    });
    return bOk ? EXIT_OK : EXIT_INPUT_ERROR;
}

int RunToSud(const std::vector<std::string>& args) {
    COptions options;
    if (!options.Parse(args, {})) return UsageError(options.Error());
    if (options.Positional().size() != 1) return UsageError("to-sud needs the name of the file to write");
    Puzzle puzzle;
    if (!ReadOnePuzzle(puzzle)) return EXIT_INPUT_ERROR;
    CDocSuDoKu doc;
    LoadGivens(doc, puzzle);
    const std::string& strOut = options.Positional()[0];
    std::string strError;
    if (!doc.SaveFile(strOut, strError)) {
        std::fprintf(stderr, "error: %s: %s\n", strOut.c_str(), strError.c_str());
        return EXIT_INPUT_ERROR;
    }
    return EXIT_OK;
}

int RunExportHtml(const std::vector<std::string>& args) {
    COptions options;
    if (!options.Parse(args, {{"site", true}})) return UsageError(options.Error());
    if (!options.Positional().empty()) return UsageError("export-html reads the puzzle from standard input");
    CDocSettings settings;
    if (options.Has("site") && !ParseSiteAddress(options.Value("site"), settings.strSite))
        return UsageError("--site needs http:// or https://, a host name and an optional port");
    Puzzle puzzle;
    if (!ReadOnePuzzle(puzzle)) return EXIT_INPUT_ERROR;
    CDocSuDoKu doc;
    doc.SetSettings(settings);
    LoadGivens(doc, puzzle);
    std::string strError;
    if (!doc.WriteExportHtml(EXPORT_HTML_FILE, strError)) {
        std::fprintf(stderr, "error: %s: %s\n", EXPORT_HTML_FILE, strError.c_str());
        return EXIT_INPUT_ERROR;
    }
    return EXIT_OK;
}

}  // namespace

void AddDocumentCommands(std::vector<Command>& commands) {
    commands.push_back({"properties", "[FILE...]",
                        "The four property lines of each puzzle as the program shows them\n"
                        "beside the board, then an empty line.\n",
                        RunProperties});
    commands.push_back({"info", "FILE.sud...",
                        "Loads each game file as Open does and prints its property lines,\n"
                        "'history <pos> <count>', the board as nine lines ('.' empty) and\n"
                        "'givens ' with 81 characters ('G' given), then an empty line.\n",
                        RunInfo});
    commands.push_back({"import", "[FILE]",
                        "Reads puzzle text (standard input without FILE; 64 KiB at most) as\n"
                        "Import does, the forms to-grid reads included, and prints the 81\n"
                        "givens, '.' for empty.\n",
                        RunImport});
    commands.push_back({"to-grid", "[FILE...]",
                        "Reads positions: puzzle lines, candidate grids (81 groups of digits,\n"
                        "one digit a figure, several the candidates; frames of | + - . : * ' and\n"
                        "spaces; one line or nine rows), a puzzle line directly above a grid\n"
                        "for its givens, lines of 729 characters (nine a cell, the digit where\n"
                        "the candidate is on), rows of .sdk and .ss files. Prints each as the\n"
                        "program's Copy Position does (the givens line, then the candidate\n"
                        "grid), then an empty line.\n",
                        RunToGrid});
    commands.push_back({"to-sud", "OUT.sud",
                        "Reads one puzzle line from standard input and writes it as a game in\n"
                        "play mode with an empty history.\n",
                        RunToSud});
    commands.push_back({"export-html", "[--site URL]",
                        "Reads one puzzle line from standard input and writes sudokufile.html\n"
                        "into the current directory as Export Html does. --site gives the web\n"
                        "site's scheme and host (default http://www.example.com).\n",
                        RunExportHtml});
}

}  // namespace cli

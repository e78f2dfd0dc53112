// Game, "Practise a Technique...": a new game made to order on the explaining scale. The search
// runs on threads of its own while a progress dialog counts the puzzles tried and offers Cancel;
// Cancel, or no puzzle in time, leaves the game as it was.
#pragma once

class CDocManagerSuDoKu;
class wxFrame;

void BindPractise(wxFrame* pFrame, CDocManagerSuDoKu* pManager);

// Process-wide values of the New Game flow; they live as long as the program runs.
#include "document/doc_dialogs.h"

int g_nPreferredRating = 4;
bool g_bFirstNewDocument = true;

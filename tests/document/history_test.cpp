// Moves, undo and redo, and what they tell the views.
#include <gtest/gtest.h>

#include "document/doc_sudoku.h"
#include "platform/fakes/recording_services.h"

namespace {

TEST(History, NewDocumentHasNothingToUndoOrRedo) {
    platform::fakes::CFakePlatform fakes;
    CDocSuDoKu doc;
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_FALSE(doc.CanRedo());
    EXPECT_EQ(doc.m_nHistoryCount, 0);
    EXPECT_EQ(doc.m_aHistory[0], (CMove{-1, -1, -1, MOVE_DIGIT}));
}

}  // namespace

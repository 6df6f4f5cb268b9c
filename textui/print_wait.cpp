/*
 * Polls the keyboard while a print job waits, one flag tying the notice's single showing to its
 * later removal.
 */
#include "textui/print_wait.h"

#include <string_view>

#include "platform/console.h"
#include "platform/key_codes.h"
#include "textui/toolkit.h"

namespace {

constexpr std::string_view WaitNotice = "Printing... press Esc to cancel the job.";
constexpr int NoticeRow = 25;  // the row of the key prompts

bool noticeShown = false;

void showNotice() {
  // onWholeScreen puts back the window and cursor but not the colours.
  const unsigned char colours = textAttribute();
  onWholeScreen([] {
    gotoXY(1, NoticeRow);
    clrEol();
    setHighlightColour();
    writeText(WaitNotice);
  });
  setTextAttribute(colours);
  presentScreen();
  noticeShown = true;
}

}  // namespace

bool printWaitCancelled() {
  if (!noticeShown) showNotice();
  while (keyWaiting()) {
    const int key = readKey();
    if (key == EscapeCode) return true;
    // The scan code is read too, so that an extended key rings once and its second half is not
    // taken for another key.
    if (key == ExtendedKeyLead) readKey();
    writeBell();
  }
  return false;
}

void endPrintWait() {
  if (!noticeShown) return;
  noticeShown = false;
  onWholeScreen([] {
    gotoXY(1, NoticeRow);
    clrEol();
  });
}

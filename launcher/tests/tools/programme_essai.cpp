// A stand-in exercise program for the launcher's end-to-end tests. It runs
// the start steps that every program's start form runs, with a key of its
// own ("ESSAI", section found at start), so that the start record on the
// suite's clipboard is checked and its section appended to the pupil's
// results file; then it leaves as "Retour à la liste d'exercices" does: the
// return record on the clipboard and "vantelo.exe" of the suite folder (its
// current folder) started.
//
// No box ever waits for a click: each one is answered with its first button
// and written to stderr. Exit status: 0 done without any box, 1 a box was
// shown, 2 the start record was refused or a start step failed.
#include "common/leavebuttons.h"
#include "common/startform.h"
#include "platform/form.h"
#include "platform/messagebox.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  platform::BoxScript boxes;
  boxes.onShow = [](const platform::ShownBox& b) {
    std::fprintf(stderr, "box [%s] %s\n", qPrintable(b.title), qPrintable(b.text));
  };

  platform::Form départ(QStringLiteral("frmEssai"));
  common::StartState état;
  common::LeaveButtons sortie(&départ, état);
  common::ProgramStart start(départ, état,
                             {.key = QStringLiteral("ESSAI"),
                              .defaultItem = QStringLiteral("A"),
                              .clearsClipboard = true,
                              .hasTeacherArea = false,
                              .findsSectionAtStart = true});
  if (start.run() != common::StartOutcome::Pupil)
    return 2;
  sortie.ask(4);
  sortie.confirm();
  return boxes.shown().empty() ? 0 : 1;
}

/*
 * Starts a program from the record found on the clipboard, either in the teacher's area or in a
 * pupil's session, and later hands control back to the launcher. ProgramStart::run reads the suite
 * settings first, then picks the branch; both branches fill the shared StartState, which the save
 * and leave functions use afterwards. The pupil's section is looked up during the start or on the
 * first openSection, and both need the results path that startPupil sets. The greeting functions
 * draw the text that invites the pupil to click.
 */
#include "common/startform.h"

#include "common/resultsfile.h"
#include "common/scaling.h"

#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/files.h"
#include "platform/form.h"
#include "platform/messagebox.h"
#include "platform/process.h"

#include <cmath>

namespace common {
namespace {

using platform::FileError;
using platform::FileErrorKind;

const QString kLauncher = QStringLiteral("vantelo.exe");

// A path on a floppy that is not there names no folder the record may use.
template <class Check>
bool passes(Check check) {
  try {
    return check();
  } catch (const FileError&) {
    return false;
  }
}

} // namespace

// Runs the step again from its beginning until the disk is ready, so a step must bear being
// repeated after a partial run. Other file errors go straight to the caller.
void retryingFloppy(const std::function<void()>& step) {
  for (;;) {
    try {
      step();
      return;
    } catch (const FileError& e) {
      if (e.kind() != FileErrorKind::DiskNotReady)
        throw;
      platform::MsgBox(QString::fromUtf8(kFloppyText), platform::vbOKOnly,
                       QString::fromUtf8(kFloppyTitle));
    }
  }
}

ProgramStart::ProgramStart(platform::Form& form, StartState& state, ProgramIdentity identity,
                           StartHooks hooks)
    : form_(form), state_(state), identity_(std::move(identity)), hooks_(std::move(hooks)) {}

StartOutcome ProgramStart::run() {
  platform::Random::Randomize();
  // The start form is scaled before the display setting is known; every
  // later form sees it.
  AdapteEcran(form_, 1, identity_.scaling);
  try {
    // This comes before either branch because startPupil relies on the suite settings and the
    // drive prefix.
    retryingFloppy([this] { readSuite(); });
    if (hooks_.readProgramSettings)
      retryingFloppy(hooks_.readProgramSettings);
    if (identity_.hasTeacherArea) {
      const QString text = platform::Clipboard::GetText();
      // Clipboard text that is no settings record falls through to the pupil's start, which reads
      // the clipboard again.
      if (isSettingsRecord(text))
        return startTeacher(text);
    }
    return startPupil();
  } catch (const FileError& e) {
    // Only a program that looks up its section during the start explains a missing file itself.
    // Other file errors, and other programs, go to the failed hook if there is one.
    if (e.kind() == FileErrorKind::NotFound && identity_.findsSectionAtStart) {
      platform::MsgBox(QString::fromUtf8(resultsError::kStartText), platform::vbCritical,
                       QString::fromUtf8(resultsError::kTitle));
      hideGreeting();
    } else if (hooks_.failed) {
      hooks_.failed(e);
    }
    return StartOutcome::Stopped;
  } catch (const std::exception&) {
    // Exceptions that are not file errors stop the start without a message or a call to the hook.
    return StartOutcome::Stopped;
  }
}

StartOutcome ProgramStart::startPupil() {
  const bool floppy = identity_.usesFloppy && floppyMode(state_.suite);
  // In floppy mode the active-pupil file gives the name and code that a
  // shorter record leaves as they were.
  StartRecord known;
  if (floppy)
    retryingFloppy([&] {
      const ElèveActif active = readActivePupil();
      known.pupilName = active.pupilName;
      known.pupilCode = active.pupilCode;
    });
  // The text is copied before the clipboard is cleared, as the record is split from it afterwards.
  const QString text = platform::Clipboard::GetText();
  if (identity_.clearsClipboard)
    platform::Clipboard::Clear();
  state_.record = splitStartRecord(text, known);
  // Nothing of the pupil's is written, and no teacher's choices read
  // (whose readers may create their file), before the record is accepted.
  if (!passes([&] { return acceptStartRecord(state_.record, floppy); }))
    return refuse();

  // The accepted name and code go back to the active-pupil file, so it matches the record even
  // when the clipboard gave a different pupil.
  if (floppy)
    retryingFloppy([this] {
      SauveEA(state_.record.pupilName, state_.record.pupilCode, QStringLiteral("0"));
    });
  if (hooks_.readTeacherChoices)
    retryingFloppy([this] { hooks_.readTeacherChoices(state_.record.classFolder); });
  // The path is set even when the section is not looked up here, because openSection and
  // SauveRésult use it later.
  state_.resultsPath = resultsPath(state_.record, state_.drivePrefix);
  if (identity_.findsSectionAtStart)
    retryingFloppy([this] { findSection(); });
  form_.Refresh();
  return StartOutcome::Pupil;
}

void ProgramStart::readSuite() {
  state_.suite = readSuiteSettings();
  // A program that does not use the floppy gets an empty prefix, even if the settings name the
  // floppy drive.
  state_.drivePrefix = identity_.usesFloppy ? drivePrefix(state_.suite) : QString();
  ModeAffichage = int16_t(state_.suite.ModeAffichage);
}

StartOutcome ProgramStart::startTeacher(const QString& clipboardText) {
  // The record leaves the clipboard even if its class folder is then refused.
  platform::Clipboard::Clear();
  const QString classFolder = settingsClassFolder(clipboardText);
  // A settings record is only trusted with a class folder that exists.
  if (!passes([&] { return isSafeClassFolder(classFolder); }))
    return refuse();
  // leaveTeacherArea and leaveTeacherAreaForClass return to the launcher only when this is 1.
  state_.teacherMode = 1;
  state_.teacherClassFolder = classFolder;
  if (hooks_.readTeacherChoices)
    retryingFloppy([&] { hooks_.readTeacherChoices(classFolder); });
  if (hooks_.openTeacherArea)
    hooks_.openTeacherArea(classFolder);
  return StartOutcome::Teacher;
}

StartOutcome ProgramStart::refuse() {
  platform::MsgBox(QString::fromUtf8(kStartRefusedText), platform::vbExclamation,
                   QString::fromUtf8(kStartRefusedTitle));
  form_.Unload();
  platform::EndProgram();
  return StartOutcome::Refused;
}

void ProgramStart::findSection() {
  state_.ChaîneProgrès =
      ResultsFile(state_.resultsPath, identity_.key, identity_.defaultItem).findOrAppend();
  // Reached only if the lookup did not throw, so after a failure openSection tries again.
  sectionFound_ = true;
}

void ProgramStart::hideGreeting() {
  if (hooks_.greeting)
    hooks_.greeting->setVisible(false);
}

// Once the section is found the file is not read again, so a later call cannot overwrite the
// progress held in ChaîneProgrès.
bool ProgramStart::openSection() { return sectionFound_ || readSection(); }

// Turns a file error into a message and false. Only the message for a missing file names the path.
bool ProgramStart::readSection() {
  try {
    retryingFloppy([this] { findSection(); });
    return true;
  } catch (const FileError& e) {
    QString text = QString::fromUtf8(resultsError::kClickText);
    if (e.kind() == FileErrorKind::NotFound)
      text += QString::fromUtf8(resultsError::kClickMissing) + state_.resultsPath;
    else
      text += QString::fromUtf8(resultsError::kClickOther);
    platform::MsgBox(text, platform::vbCritical, QString::fromUtf8(resultsError::kTitle));
    return false;
  }
}

// The section must already be in the file: ResultsFile throws if it finds no item to replace, and
// that error is left to the caller.
void ProgramStart::SauveRésult() const {
  ResultsFile(state_.resultsPath, identity_.key, identity_.defaultItem)
      .SauveRésult(state_.ChaîneProgrès);
}

void ProgramStart::SauveEA(const QString& pupilName, const QString& pupilCode,
                           const QString& counter) const {
  // The qualified name is needed because a bare SauveEA would find this member instead of the free
  // function. Nothing is written unless the prefix is the floppy drive.
  common::SauveEA(state_.drivePrefix, pupilName, pupilCode, counter);
}

// ---- greeting ------------------------------------------------------------

void styleGreeting(platform::PictureBox& picture) {
  picture.setFontName(QStringLiteral("Times New Roman"));
  picture.setFontSize(24);
  picture.setFontBold(true);
  picture.setForeColor(platform::RGB(0, 255, 255));
  picture.setBackColor(platform::QBColor(9));
  picture.AutoRedraw = true;
}

// The text is measured in the picture's current font, so styleGreeting has to come first. The
// picture takes the text's width and is then centred across the frame.
void AffVersTravail(platform::PictureBox& picture, const platform::Control& frameRectangle,
                    const QString& pupilName) {
  const QString text = QStringLiteral("   ") + pupilName + QStringLiteral(",  clique ici.   ");
  const double h = picture.TextHeight(text);
  const double w = picture.TextWidth(text);
  picture.CurrentY = std::floor(picture.Height() - h) / 2;
  picture.CurrentX = 0;
  picture.setWidth(w);
  // Rounding down comes before halving, so a half can remain: a frame of 400 and a text of 301
  // give 49.5.
  picture.setLeft(std::floor(frameRectangle.Width() - w) / 2);
  picture.Print(text);
}

void highlightGreeting(platform::PictureBox& picture, const platform::Control& frameRectangle,
                       const QString& pupilName, bool overPicture) {
  const QColor colour = platform::QBColor(overPicture ? 12 : 9);
  // Repeated calls with the pointer in the same state stop here, so the text is printed again only
  // on a change of colour.
  if (picture.backColor() == colour)
    return;
  picture.setBackColor(colour);
  AffVersTravail(picture, frameRectangle, pupilName);
}

// ---- teacher's area --------------------------------------------------------

void leaveTeacherArea(platform::Form& area, platform::Form& startForm, const StartState& state) {
  // The area closes in either mode. Only the start form stays open if the launcher cannot be
  // started.
  area.Unload();
  if (state.teacherMode != 1)
    return;
  // The clipboard is filled before the launcher starts, so the text is already there when it runs.
  platform::Clipboard::SetText(QString::fromLatin1(kSettingsKeyword));
  if (!startLauncher())
    return;
  startForm.Unload();
  platform::EndProgram();
}

// Returns to the launcher with the class folder and no pupil. Unlike leaveTeacherArea, it keeps
// the area open if the launcher does not start.
void leaveTeacherAreaForClass(platform::Form& area, platform::Form& startForm, const StartState& state) {
  if (state.teacherMode != 1) {
    area.Unload();
    return;
  }
  StartRecord classOnly;
  classOnly.classFolder = state.teacherClassFolder;
  platform::Clipboard::SetText(returnRecord(classOnly, QStringLiteral("0")));
  if (!startLauncher())
    return;
  area.Unload();
  startForm.Unload();
  platform::EndProgram();
}

// Shows the message itself on failure; callers only have to keep their program running when this
// returns false.
bool startLauncher() {
  if (platform::StartProgram(kLauncher))
    return true;
  platform::MsgBox(QString::fromUtf8("Le logiciel Vantelo est introuvable : "
                                     "impossible d'y revenir."),
                   platform::vbCritical, QStringLiteral("ERREUR"));
  return false;
}

} // namespace common

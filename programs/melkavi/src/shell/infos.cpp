/*
 * Shows the course's information text on a full screen with a return button. The constructor sets
 * the design layout, Form_Load then adapts it to the screen and fills the text, and texteDesInfos
 * reads the file on each load. The form has no border or control box, so picRetour is the way out
 * provided here.
 */
#include "infos.h"

#include "common/leavebuttons.h"
#include "common/scaling.h"
#include "common/survols.h"
#include "platform/appearance.h"
#include "platform/files.h"

namespace melkavi {
namespace {

constexpr common::SheetCell kCelluleRetour{30, 45, 1830, 960};

} // namespace

Infos::Infos() : platform::Form(QStringLiteral("Infos")) {
  setCaption(QStringLiteral("MELKAVI - Informations"));
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setControlBox(false);
  setBackColor(platform::RGB(0, 0, 128));

  txtInfos.Move(480, 240, 8655, 5655);
  txtInfos.setMultiLine(true);
  txtInfos.setScrollBars(2);
  // Locked rather than disabled: the text cannot be edited but can still be scrolled.
  txtInfos.setLocked(true);
  platform::setFont(txtInfos, QStringLiteral("Arial"), 10, true);
  txtInfos.setBackColor(platform::colours::vbYellow);
  txtInfos.MouseDown = [](int button, int, double, double) { common::refuseAutreBouton(button); };

  // The size comes from the same cell that Paint draws, so the button and its picture stay in
  // step.
  picRetour.Move(3885, 6060, kCelluleRetour.width, kCelluleRetour.height);
  picRetour.setBorderStyle(0);
  picRetour.Paint = [this] { common::paintButtonCell(picRetour, kCelluleRetour); };
  picRetour.Click = [this] { Unload(); };
  lblCmdRetour.setVisible(false);
  lblCmdRetour.MouseMove = [this](int, int, double, double) { common::survoleCommande(lblCmdRetour); };
}

void Infos::Form_Load() {
  // Runs after the constructor has placed the controls, since it works from their design
  // positions.
  common::AdapteEcran(*this, 1);
  txtInfos.setText(texteDesInfos());
}

// A FileError from opening or reading is caught here, so the caller gets a text to display in that
// case too. An empty file gives an empty text.
QString texteDesInfos() {
  try {
    platform::TextFile f(QString::fromUtf8(kInfosMlk), platform::TextFile::Mode::Input);
    QStringList lignes;
    while (!f.eof())
      lignes << f.readLine();
    return lignes.join(QStringLiteral("\r\n"));
  } catch (const platform::FileError&) {
    return QStringLiteral("Le texte d'information de Melkavi est introuvable.");
  }
}

} // namespace melkavi

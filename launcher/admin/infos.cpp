/*
 * Shows one information text, with a program's icon when the topic has one. Form_Load scales the
 * form, loads the two picture sheets into hidden controls, then draws the arrow and asks TexteInfo
 * for the topic held in the module's NoInfo. The sheets must be loaded before the drawing, which
 * copies cells out of them. A sheet that can't be read costs only its pictures, as the text still
 * appears.
 */
#include "infos.h"

#include "apparence.h"
#include "depart0.h"

#include "common/scaling.h"
#include "platform/appearance.h"
#include "platform/files.h"

namespace vantelo::admin {

using platform::RGB;

namespace {

const QString kPlancheImages = QStringLiteral("iconesvt.bmp");
const QString kPlancheBoutons = QStringLiteral("iconesfl.bmp");

// The return arrow's cell of the button sheet, and a program's cell of the
// icon sheet, in twips of the sheet.
constexpr double kFlècheX = 15, kFlècheY = 30, kFlècheL = 1860, kFlècheH = 990;
constexpr double kIcôneL = 1155, kIcôneH = 555;
constexpr double kPixel = 15;

// A null image stands for a file that can't be read; both drawing methods test for it.
QImage planche(const QString& fichier) {
  try {
    return platform::LoadPicture(fichier);
  } catch (const platform::FileError&) {
    return {};
  }
}

} // namespace

Infos::Infos() : platform::Form(QStringLiteral("Infos")) {
  setCaption(QStringLiteral("Informations"));
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setBackColor(vbCyan);
  txtInfos.setMultiLine(true);
  txtInfos.setLocked(true);
  txtInfos.Move(0, 0, 9615, 5895);
  platform::setFont(txtInfos, kArial, 8.25, true);
  couleurs(txtInfos, vbWhite, vbBlue);
  picFlèRet.Move(120, 6000, kFlècheL, kFlècheH);
  picFlèRet.AutoRedraw = true;
  picFlèRet.setBorderStyle(0);
  imaFlèRet.setVisible(false);
  picExer.Move(4320, 5880, 1215, 615);
  picExer.AutoRedraw = true;
  picExer.setBorderStyle(0);
  picExer.setVisible(false);
  // Never shown: it only holds the icon sheet that dessineIcône copies from.
  picbidon.setVisible(false);
  picFlèRet.Click = [this] { picFlèRet_Click(); };
  picFlèRet.MouseMove = [this](int, int, double, double) { picFlèRet.setBorderStyle(1); };
}

void Infos::Form_MouseMove(int, int, double, double) { picFlèRet.setBorderStyle(0); }

void Infos::Form_Load() {
  common::AdapteEcran(*this, 1, common::scaling::kLauncher);
  picbidon.setPicture(planche(kPlancheImages));
  imaFlèRet.setPicture(planche(kPlancheBoutons));
  dessineFlèche();
  const SujetInfo sujet = TexteInfo(module().NoInfo);
  txtInfos.setText(sujet.texte);
  dessineIcône(sujet.icône);
}

// The arrow keeps its natural size on every screen. Without the button
// sheet the picture still says what it does.
void Infos::dessineFlèche() {
  // Undoes the resizing of the arrow by AdapteEcran, so it must come after that call.
  picFlèRet.Move(picFlèRet.Left(), picFlèRet.Top(), kFlècheL, kFlècheH);
  picFlèRet.Cls();
  if (imaFlèRet.Picture().isNull()) {
    picFlèRet.Font = QFont(kArial, 14);
    picFlèRet.Font.setBold(true);
    picFlèRet.Print(QStringLiteral("<<<  Retour"));
    return;
  }
  picFlèRet.PaintPicture(imaFlèRet.Picture(), 0, 0, kFlècheL, kFlècheH, kFlècheX, kFlècheY, kFlècheL, kFlècheH);
}

void Infos::dessineIcône(const QPoint& cellule) {
  // Only x is tested, as a y of 0 is an ordinary place on the sheet.
  const bool montrée = cellule.x() != 0 && !picbidon.Picture().isNull();
  picExer.setVisible(montrée);
  if (!montrée)
    return;
  picExer.Cls();
  // The target size follows the screen ratios, while the source stays in sheet twips: cell (193,
  // 45) is read from (2895, 675).
  picExer.PaintPicture(picbidon.Picture(), 0, 0, kIcôneL * common::RapportX, kIcôneH * common::RapportY,
                       kPixel * cellule.x(), kPixel * cellule.y(), kIcôneL, kIcôneH);
}

void Infos::picFlèRet_Click() { Unload(); }

} // namespace vantelo::admin

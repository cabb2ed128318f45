/*
 * Shows a page of locked text over the title background, with one picture button that unloads the
 * form. The constructor places and colours the controls but only stores the text; Form_Load scales
 * the form, then fills the box. The button gains a border when the mouse moves over it and loses
 * it when the mouse moves over the form.
 */
#include "common/infosprogramme.h"

#include "common/fondicones.h"
#include "common/leavebuttons.h"
#include "common/scaling.h"
#include "common/titlescreen.h"

#include "platform/appearance.h"

namespace common {
namespace {

constexpr SheetCell kRetour{30, 45, 1830, 960};

} // namespace

// Decodes each line as UTF-8 and puts CR LF between lines, none after the last: {"a", "b"} gives
// "a\r\nb", and an empty vector an empty string.
QString lignesInfos(const std::vector<const char*>& lignes) {
  QStringList l;
  for (const char* ligne : lignes)
    l << QString::fromUtf8(ligne);
  return l.join(QStringLiteral("\r\n"));
}

InfosProgramme::InfosProgramme(const QString& légende, QString texte, double taillePolice)
    : platform::Form(QStringLiteral("Infos")), texte_(std::move(texte)) {
  setCaption(légende);
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setControlBox(false);
  setBackColor(platform::vbCyan);
  txtInfos.Move(0, 0, 9615, 5775);
  txtInfos.setMultiLine(true);
  txtInfos.setLocked(true);
  txtInfos.setForeColor(platform::vbBlue);
  txtInfos.setBackColor(platform::vbWhite);
  platform::setFont(txtInfos, QStringLiteral("Arial"), taillePolice, true);
  picRetour.Move(240, 5880, kRetour.width, kRetour.height);
  picRetour.setBorderStyle(0);
  picRetour.AutoRedraw = true;
  picRetour.Click = [this] { Unload(); };
  picRetour.MouseMove = [this](int, int, double, double) { picRetour.setBorderStyle(1); };
}

InfosProgramme::~InfosProgramme() = default;

void InfosProgramme::Form_Load() {
  AdapteEcran(*this, 1, scaling::kSinglePrecision);
  txtInfos.setText(texte_);
}

void InfosProgramme::Form_Paint() {
  paintTitleBackground(*this);
  paintButtonCell(picRetour, {kRetour.x, kRetour.y, kRetour.width, kRetour.height});
}

void InfosProgramme::Form_MouseMove(int, int, double, double) { picRetour.setBorderStyle(0); }

} // namespace common

#include "common/pageinfos.h"

#include "common/fondicones.h"
#include "common/leavebuttons.h"
#include "common/scaling.h"
#include "common/titlescreen.h"

#include "platform/appearance.h"

namespace common {
namespace {

constexpr SheetCell kRetour{30, 45, 1830, 960};

} // namespace

PageInfos::PageInfos(std::function<QString()> texte, double taille)
    : platform::Form(QStringLiteral("Infos")), texte_(std::move(texte)) {
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setControlBox(false);
  setBackColor(platform::vbCyan);
  txtInfos.Move(0, 0, 9615, 5775);
  txtInfos.setMultiLine(true);
  txtInfos.setLocked(true);
  txtInfos.setForeColor(platform::vbBlue);
  txtInfos.setBackColor(platform::vbWhite);
  platform::setFont(txtInfos, QStringLiteral("Arial"), taille, true);
  picRetour.Move(240, 5880, kRetour.width, kRetour.height);
  picRetour.setBorderStyle(0);
  picRetour.AutoRedraw = true;
  picRetour.Click = [this] { Unload(); };
  picRetour.MouseMove = [this](int, int, double, double) { picRetour.setBorderStyle(1); };
}

PageInfos::~PageInfos() = default;

void PageInfos::Form_Activate() {
  AdapteEcran(*this, 1, scaling::kSinglePrecision);
  txtInfos.setText(texte_());
}

void PageInfos::Form_Paint() {
  paintTitleBackground(*this);
  paintButtonCell(picRetour, {kRetour.x, kRetour.y, kRetour.width, kRetour.height});
}

void PageInfos::Form_MouseMove(int, int, double, double) { picRetour.setBorderStyle(0); }

} // namespace common

/*
 * Shows a locked text page whose look comes from a FormePageInfos and whose text comes from a
 * function. The function is called on each activation, not at construction, so the page shows what
 * it returns at that moment. The button unloads the form, and its border follows the mouse.
 */
#include "common/pageinfos.h"

#include "common/fondicones.h"
#include "common/titlescreen.h"

#include "platform/appearance.h"

namespace common {

PageInfos::PageInfos(std::function<QString()> texte, FormePageInfos forme)
    : platform::Form(QStringLiteral("Infos")), texte_(std::move(texte)), forme_(std::move(forme)) {
  if (!forme_.titre.isEmpty())
    setCaption(forme_.titre);
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setControlBox(false);
  setBackColor(platform::vbCyan);
  txtInfos.Move(0, 0, 9615, 5775);
  txtInfos.setMultiLine(true);
  txtInfos.setLocked(true);
  if (!forme_.bordTexte)
    txtInfos.setBorderStyle(0);
  txtInfos.setForeColor(platform::vbBlue);
  txtInfos.setBackColor(platform::vbWhite);
  platform::setFont(txtInfos, QStringLiteral("Arial"), forme_.taille, true);
  picRetour.Move(forme_.gaucheRetour, forme_.hautRetour, forme_.retour.width, forme_.retour.height);
  picRetour.setBorderStyle(0);
  picRetour.setBackColor(platform::vbCyan);
  picRetour.AutoRedraw = true;
  picRetour.Click = [this] { Unload(); };
  picRetour.MouseMove = [this](int, int, double, double) { picRetour.setBorderStyle(1); };
}

PageInfos::PageInfos(std::function<QString()> texte, double taille)
    : PageInfos(std::move(texte), FormePageInfos{.taille = taille}) {}

PageInfos::~PageInfos() = default;

void PageInfos::Form_Activate() {
  // A form can be activated more than once; the flag keeps the scaling from being applied again to
  // controls already scaled.
  if (!misÀLÉchelle_) {
    misÀLÉchelle_ = true;
    AdapteEcran(*this, 1, forme_.échelle);
  }
  txtInfos.setText(texte_());
}

void PageInfos::Form_Paint() {
  // The background goes first, then the button's cell.
  if (forme_.fondTitre)
    paintTitleBackground(*this);
  paintButtonCell(picRetour, forme_.retour);
}

void PageInfos::Form_MouseMove(int, int, double, double) { picRetour.setBorderStyle(0); }

} // namespace common

#include "infos.h"

#include "etat.h"

#include "common/fondicones.h"
#include "common/leavebuttons.h"
#include "common/titlescreen.h"
#include "common/scaling.h"

#include "platform/appearance.h"

#include <vector>

namespace zovurazer {
namespace {

constexpr common::SheetCell kRetour{30, 45, 1830, 960};

const std::vector<std::vector<const char*>> kTextes = {
    {"  BUTS :", "", "     > Mémoriser une histoire courte, et lire rapidement des mots.", "",
     "         - 8 exercices différents,", "", "     > Choisir le plus rapidement possible le bon mot."},
    {"  LES TEXTES :", "", "  <La zovurazer> utilise les textes de <Fimbrel>"},
    {"  LES 3 MODES DE TRAVAIL :", "",
     "   > 1- L'élève choisit le niveau, puis le texte qu'il veut faire. C'est l'option par défaut.", "",
     "   > 2- L'enseignant impose un des 4 niveaux possibles.", "", "   > 3- L'enseignant impose un texte unique."},
    {"  LES PARAMETRES :", "",
     "      Chaque texte a des paramètres qui lui sont propres et le logiciel se débrouille avec.", "",
     "      Mais vous pouvez imposer vos propres paramètres qui supplanteront ceux du texte.", "",
     "      Ces paramètres sont :", "      > la vitesse de déplacement des mots,",
     "      > la durée du jeu en secondes,",
     "      > l'effacement ou non des mots lors de la présentation du texte (difficile),",
     "      > l'affichage ou non du texte entier tout au début de l'exercice."},
};

} // namespace

QString texteInfos(int topic) {
  if (topic < 1 || topic > static_cast<int>(kTextes.size()))
    return QString();
  QStringList lignes;
  for (const char* l : kTextes[topic - 1])
    lignes << QString::fromUtf8(l);
  return lignes.join(QStringLiteral("\r\n"));
}

Infos::Infos() : platform::Form(QStringLiteral("Infos")) {
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setControlBox(false);
  setBackColor(platform::vbCyan);
  txtInfos.Move(0, 0, 9615, 5775);
  txtInfos.setMultiLine(true);
  txtInfos.setLocked(true);
  txtInfos.setForeColor(platform::vbBlue);
  txtInfos.setBackColor(platform::vbWhite);
  platform::setFont(txtInfos, QStringLiteral("Arial"), 8.25, true);
  picRetour.Move(240, 5880, kRetour.width, kRetour.height);
  picRetour.setBorderStyle(0);
  picRetour.AutoRedraw = true;
  picRetour.Click = [this] { Unload(); };
  picRetour.MouseMove = [this](int, int, double, double) { picRetour.setBorderStyle(1); };
}

Infos::~Infos() = default;

void Infos::Form_Activate() {
  common::AdapteEcran(*this, 1, common::scaling::kSinglePrecision);
  txtInfos.setText(texteInfos(état().NoInfo));
}

void Infos::Form_Paint() {
  common::paintTitleBackground(*this);
  common::paintButtonCell(picRetour, {kRetour.x, kRetour.y, kRetour.width, kRetour.height});
}

void Infos::Form_MouseMove(int, int, double, double) { picRetour.setBorderStyle(0); }

} // namespace zovurazer

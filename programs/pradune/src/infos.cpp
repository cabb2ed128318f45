/*
 * Shows one of four fixed texts on a full-screen form. The constructor lays out the controls, then
 * Form_Load reads the topic number and the question total from module() and fills the label
 * through texteInfo, so both values must be set before the form loads. The return picture unloads
 * the form.
 */
#include "infos.h"

#include "module.h"

#include "common/finresultats.h"
#include "common/scaling.h"
#include "platform/files.h"

#include <array>
#include <vector>

namespace pradune {
namespace {

// A line of a topic and the blank lines before it.
struct Ligne {
  // Counts empty lines, not line breaks: 0 puts the text on the very next line.
  int blancs;
  const char* texte;
};

// The blanks at the start of titles and lines are their indentation, which texteInfo copies
// unchanged.
struct Sujet {
  const char* titre;
  std::vector<Ligne> lignes;
};

// "%1" is the number of questions of the whole program.
const std::array<Sujet, 4> kSujets{{
    {" PRINCIPE DU JEU :",
     {{1, "     > Ce jeu demande de résoudre%1 petits problèmes"},
      {0, "       de logique ou d'observation répartis en 8 jeux."},
      {1, "     > Aucune règle du jeu n'existe :"},
      {0, "           c'est au joueur de trouver lui-même ce qu'il faut faire "},
      {0, "           à partir de ce qui apparaît à l'écran."},
      {1, "       > Les jeux sont indépendants les uns des autres.         "}}},
    {"   AIDES POUR LES 167 QUESTIONS DE PRADUNE :",
     {{1, "    Voici comment sont gérées les erreurs du joueur :"},
      {1, "   > Erreur No 1 : un message banal, sans aide, apparaît."},
      {1, "   > Erreur No 2 : on essaie de mettre le joueur sur la voie."},
      {1, "   > Erreur No 3 : l'aide est nettement plus explicite, mais la bonne réponse n'est pas "
          "donnée."},
      {1, "   > Erreurs 4 à 9 : simple message d'erreur, sans aide."},
      {1, "   > Erreur 10 : une aide très explicite est fournie."},
      {1, "   > Erreur 11 : un bouton apparaît qui permet au joueur d'avoir la réponse et ainsi de se "
          "débloquer."},
      {3, "   AIDES POUR LES AUTRES JEUX :"},
      {1, "   Pas besoin d'aides particulières : les indices fournis doivent suffire."}}},
    {"   LES DIFFERENTS JEUX :",
     {{1, "   > PRADUNE : 167 questions de logique sous forme de jeux."},
      {1, "   > OUVRONS LES FENETRES : avec un indice, trouver la bonne fenêtre."},
      {1, "   > RECTO VERSO : l'image est au recto, l'indice au verso."},
      {1, "   > IMAGES ET MOTS : reconstituer une image éclatée. Les indices sont au verso."},
      {1, "   > LABYRINTHE : comme celui de Ivrosa, mais en plus difficile."},
      {1, "   > MOTS EN TAS : retrouver un texte dont les mots mélangés en tas."},
      {1, "   > MOTS EN FACE DES TROUS : trouver un mot caché à l'aide d'une grille de décodage."},
      {1, "   > CONSTRUCTION : construire un texte à l'aide d'indices fournis pour chaque mot."}}},
    {"   LES ACTIONS DE JEUX :",
     {{1, "   > C'est au joueur de découvrir quelles sont les actions de jeu à utiliser :"},
      {1, "   - click gauche,"},
      {1, "   - click droit,"},
      {1, "   - double-click,"},
      {1, "   - touches de direction du clavier,"},
      {1, "   - icônes actives affichées sur l'écran."},
      {3, "    > Ces actions varient d'un jeu à l'autre."}}},
}};

} // namespace

// Builds the text from its arguments alone, without reading module(), so it can be called without
// a form.
QString texteInfo(int16_t NoInfo, int16_t TotalQuestions) {
  // Topics count from 1 and the array from 0, hence the bounds here and the subtraction below. A
  // number outside them gives an empty string, which leaves the label blank.
  if (NoInfo < 1 || NoInfo > int(kSujets.size()))
    return {};
  const Sujet& sujet = kSujets[NoInfo - 1];
  QString texte = QStringLiteral("\n\n") + QString::fromUtf8(sujet.titre);
  // One line break ends the previous line and each further one makes an empty line, so blancs 3
  // adds four breaks.
  for (const Ligne& ligne : sujet.lignes)
    texte += QString(ligne.blancs + 1, u'\n') + QString::fromUtf8(ligne.texte);
  // Done once on the joined text; a topic without the marker passes through unchanged, where arg()
  // would log a warning. The marker follows its word directly, so any gap before the number has to
  // come from numberText.
  return texte.replace(QLatin1String("%1"), platform::numberText(TotalQuestions));
}

Infos::Infos() : platform::Form(QStringLiteral("Infos")) {
  setCaption(QStringLiteral("PRADUNE - Informations"));
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setControlBox(false);
  setBackColor(platform::RGB(0, 255, 255));

  lblInfos.Move(0, 480, 9615, 5295);
  lblInfos.setBackColor(Qt::white);
  lblInfos.setFontName(QStringLiteral("Arial"));
  lblInfos.setFontSize(9.75);
  lblInfos.setFontBold(true);
  // Stays hidden until Form_Load has adapted the form to the screen and set the caption, so the
  // label is not shown empty.
  lblInfos.setVisible(false);
  picRetour.Move(240, 5880, common::kCellRetour.width, common::kCellRetour.height);
  // The click goes through a lambda that holds this form's address, so it is valid only as long as
  // the form lives.
  common::relieRetour(picRetour, [this] { picRetour_Click(); });
}

// The text is chosen here and not in the constructor, so a later change of NoInfo counts as long
// as it comes before loading.
void Infos::Form_Load() {
  common::AdapteEcran(*this, 1);
  lblInfos.setCaption(texteInfo(module().NoInfo, module().TotalQuestions));
  lblInfos.setVisible(true);
}

// Takes any border off the return picture as soon as the pointer moves over the form around it.
void Infos::Form_MouseMove(int, int, double, double) { picRetour.setBorderStyle(0); }

void Infos::picRetour_Click() { Unload(); }

} // namespace pradune

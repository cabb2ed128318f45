/*
 * Runs the teacher's demonstration screen: four lists of exercises that stay locked until the
 * presentation of module 0 has loaded its words. Fixed tables give each exercise its label,
 * number, step and help text, and Form_Load copies the offered ones into lignes_ and the list
 * boxes row for row, so that a ListIndex finds its entry. A double-click launches an exercise
 * through the shared Etat and Aiguille, while Enter shows its aim. EtatDémo in that shared state
 * is 2 around the presentation, 1 while the screen is in use and 0 once it is left.
 */
#include "demodeta.h"

#include "shell/etat.h"
#include "shell/sequenceur.h"
#include "shell/textes.h"

#include "common/fondicones.h"
#include "common/routines.h"
#include "common/scaling.h"
#include "platform/appearance.h"
#include "platform/messagebox.h"

namespace melkavi {
using platform::RGB;
namespace {

using namespace platform::colours;

// The exercises of the four families, with the step each takes in the
// demonstration module and its aim ("@" is "les mots").
const ExerciceDémo kFamille0[] = {
    {" Difficulté orthographique", 1, 1, "Difficulté orthographique - OBSERVATION",
     "Il s'agit, pour l'élève de trouver @ qui contiennent la même difficulté orthographique.\nPar exemple, @ ayant une double consonne ou contenant le son < è >, etc..."},
    {" Quelle est la difficulté?", 19, 2, " Quelle est la difficulté? - OBSERVATION",
     "L'élève doit trouver quelle est la principale difficulté d'un mot.\nPar exemple : que dans < pharmacie > le son < fe > se fait avec < ph > ou que dans < chêne >, il y a un accent circonflexe, etc..."},
    {" Lettre muette", 12, 3, " Lettre muette - OBSERVATION",
     "Il s'agit de trouver la ou les lettres qui ne s'entendent pas à la lecture.\nPar exemple, dans < histoire >, le < h > ne s'entend pas, ni le < a > de < certain >."},
    {" Couleur des lettres", 6, 4, " Couleur des lettres - ECRITURE",
     "Des lettres sont remplacées par une couleur.\nPar exemple tous les < e > sont remplacées par une case bleue, tous les < r > par une case rouge.\nA l'aide d'une définition l'élève doit retrouver les lettres."},
    {" La dernière lettre", 7, 5, " La dernière lettre - ECRITURE",
     "L'élève doit trouver la dernière lettre d'un mot.\nPar exemple < peti...> se termine par < t > car le féminin est < petite >."},
    {" Lettre manquante", 4, 6, " Lettre manquante - ECRITURE",
     "Des mots sont présentés avec des lettres manquantes.\nPar exemple : < chêne > est présenté < _h_ne >.\nAvec l'aide d'une définition, l'élève doit trouver les lettres manquantes."},
    {" Quelle lettre?", 17, 7, " Quelle lettre? - MEMOIRE",
     "Un mot est affiché, puis effacé.\nL'élève doit retrouver UNE lettre du mot, par exemple la cinquième."},
};
// Steps follow on from the table above: 1 to 7 there, 8 to 16 here. The first number of an entry
// is the exercise and the second its step, so Confetti is exercise 24 at step 9.
const ExerciceDémo kFamille1[] = {
    {" Chute des mots", 8, 8, " Chute des mots - RECONSTITUER UN MOT",
     "Il s'agit de reconstituer un mot dont les lettres apparaissent en désordre.\nLe temps pour bien positionner la lettre est limité et de plus en plus court.\nLa définition du mot est fournie."},
    {" Confetti", 24, 9, " Confetti - MEMOIRE",
     "Il s'agit de reconstituer des mots à l'aide de lettres pouvant appartenir à plusieurs mots."},
    {" Jeux de Kim", 28, 10, " Jeux de Kim - MEMOIRE VISUELLE",
     "Il s'agit de récrire un mot après l'avoir vu mélangé à d'autres."},
    {" Mots explosés", 20, 11, " Mots explosés - MEMOIRE",
     "Un mot est affiché pendant un court instant.\nPuis ses lettres se dispersent sur l'écran.\nIl faut récrire ce mot."},
    {" Pyramide", 23, 12, " Pyramide - LECTURE RAPIDE",
     "Un mot est fourni lettre par lettre, mais les lettres apparaissent n'importe où sur l'écran.\nIl faut récrire ce mot."},
    {" Phonétique", 27, 13, " Phonétique - ECRIRE UN MOT",
     "Un mot est affiché dans son écriture phonétique.\nIl faut l'écrire dans son orthographe normale."},
    {" Rayures", 26, 14, " Rayures - LECTURE GLOBALE",
     "Un mot apparaît zébré de lignes blanches qui en gênent la lecture, mais sa forme générale est respectée.\nL'élève doit récrire ce mot. S'il ne peut le lire, il peut demander la réduction de la gêne."},
    {" Syllabes mélangées", 29, 15, " Syllabes mélangées - RECONSTITUER DES MOTS",
     "A partir de définition, l'élève doit reconstituer des mots en puisant dans une liste de syllabes en désordre."},
    {" Récapitulation", 10, 16, " Récapitulation - ECRIRE DES MOTS",
     "Il s'agit du dernier exercice du module.\nLe texte de présentation est à nouveau affiché, mais @ qui étaient verts sont absents.\nBien sûr, il faut les récrire.\nNotez que les mots qui ont été mal orthographiés sont mis en mémoire pour être présentés plus tard en guise de révision.\nVous pouvez voir quels mots ont présenté le plus de difficulté aux élèves en consultant la rubrique < STATISTIQUES >."},
};
// Steps 17 to 26. Correcto is exercise 31 but sits at step 26; the step is what indexes ListeJeux,
// so the 31 slots made in ouvre (0 to 30) are enough.
const ExerciceDémo kFamille2[] = {
    {" Chenille", 15, 17, " Chenille - REPERER DES MOTS",
     "Il s'agit de repérer des mots dans une suite de lettres sans aucune séparation."},
    {" Cherche mots", 16, 18, " Cherche mots - REPERER DES MOTS",
     "Il faut repérer des mots dans une grille anarchique.\nComme dans les mots croisés, il y a des mots horizontaux et des mots verticaux."},
    {" Ordre alphabétique", 14, 19, " Ordre alphabétique - REPERER DES MOTS",
     "Le rétablissement de l'ordre alphabétique n'est qu'un prétexte pour faire repérer des mots dans une liste."},
    {" Cascade", 5, 20, " Cascade - CHERCHER DES MOTS",
     "Ce jeu n'est qu'un prétexte pour faire repérer des mots dans une liste."},
    {" Coupe syllabes", 11, 21, " Coupe syllabes - LECTURE SYLLABE PAR SYLLABE",
     "Il s'agit de découper des mots en syllabes."},
    {" Ecrire mots", 3, 22, " Ecrire mots - ECRIRE DES MOTS",
     "Il s'agit d'écrire le mot manquant dans une phrase.\nUne aide sous forme d'une définition est accessible.\nEn cas d'échec, on peut demander autant de lettres que l'on veut."},
    {" Devinettes", 13, 23, " Devinettes - TROUVER UN MOT",
     "A partir d'une devinette, il faut trouver un mot dans une liste."},
    {" Tri mots", 25, 24, " Tri mots - NATURE DES MOTS",
     "Un mot est présenté : il faut le classer selon sa nature."},
    {" Du général au particulier", 18, 25, " Du général au particulier - TROUVER UN MOT",
     "A partir d'une définition générale, il faut trouver un mot dans une liste."},
    {" Correcto", 31, 26, " Correcto - RETABLIR LE BON MOT",
     "Une phrase est présentée une première fois.\nPuis elle est représentée avec un mot qui a changé.\nIl faut trouver ce changement."},
};
// Steps 27 to 29 end the sequence, and 29 is also the NbEtapes set in ouvre, so the two have to
// change together.
const ExerciceDémo kFamille3[] = {
    {" Mot commun", 21, 27, " Mot commun - REPERER UN MOT",
     "Il s'agit de repérer le mot commun à plusieurs phrases, puis de le récrire."},
    {" Quelle phrase?", 22, 28, " Quelle phrase? - REPERER UN MOT",
     "Plusieurs phrases sont présentées.\nIl n'y en a qu'une qui contient le mot à trouver."},
    {" De phrase en phrase", 30, 29, " De phrase en phrase - ANTICIPER LA FIN D'UNE PHRASE",
     "Deux phrases ont un mot en commun. Mais la deuxième phrase est inachevée.\nIl faut trouver ce mot commun en anticipant la fin de la deuxième phrase.    "},
};

// Same order as the kFamille tables, the frames in dessine and the boxes in liste; moving one
// means moving them all.
const char* const kFamilles[] = {"Exercices sur les lettres", "Ecrire des mots", "Jeux sur les mots",
                                 "Jeux sur les phrases"};

} // namespace

// The lists are built once, on the first call, and handed out by reference from then on. famille
// indexes the array unchecked, so it must be 0 to 3.
const QList<ExerciceDémo>& exercicesDémo(int famille) {
  static const QList<ExerciceDémo> familles[] = {
      {std::begin(kFamille0), std::end(kFamille0)},
      {std::begin(kFamille1), std::end(kFamille1)},
      {std::begin(kFamille2), std::end(kFamille2)},
      {std::begin(kFamille3), std::end(kFamille3)}};
  return familles[famille];
}

DémoDéta::DémoDéta() : platform::Form(QStringLiteral("DémoDéta")) {
  dessine();
  lblTxPrésent.Click = [this] { lblTxPrésent_Click(); };
  // Hover effect in two halves: the border comes on over the label and goes off when the pointer
  // moves onto mnuTxPrésent around it.
  lblTxPrésent.MouseMove = [this](int, int, double, double) { lblTxPrésent.setBorderStyle(1); };
  mnuTxPrésent.MouseMove = [this](int, int, double, double) { lblTxPrésent.setBorderStyle(0); };
  picRetour.Click = [this] { picRetour_Click(); };
  // The same effect for the picture; Form_MouseMove takes its border off again.
  picRetour.MouseMove = [this](int, int, double, double) { picRetour.setBorderStyle(1); };
  picRetour.Paint = [this] {
    // The last two figures match the 1800 by 900 that dessine gives picRetour, so the cell and the
    // control should be resized together.
    common::peintCellule(picRetour, common::planche(QStringLiteral("iconesfl.bmp")), {3270, 2520, 1800, 900});
  };
  for (int f = 0; f < 4; ++f) {
    platform::ListBox& l = liste(f);
    // f is captured by value, so each box keeps its own family, while the selected row is read
    // only when the event fires.
    l.DblClick = [this, f] { ouvre(f, liste(f).ListIndex()); };
    l.KeyPress = [this, f](int& k) {
      // 13 is the Enter key; k is not changed, so the key press is not swallowed here.
      if (k == 13)
        but(f, liste(f).ListIndex());
    };
  }
}

// Turns a family number into its list box, so that loops and handlers can treat the four members
// alike. The number must be 0 to 3.
platform::ListBox& DémoDéta::liste(int famille) {
  platform::ListBox* listes[] = {&lstExLett, &lstExEcrire, &lstJeuxMots, &lstPh};
  return *listes[famille];
}

// Sets the fixed layout once, from the constructor. The long instructions and the list rows are
// filled in later by Form_Load.
void DémoDéta::dessine() {
  setCaption(QStringLiteral("Démo détaillée pour l'enseignant(e)"));
  setWindowState(vbMaximized);
  setControlBox(false);
  setBackColor(RGB(192, 255, 255));
  lblConsigne.Move(240, 120, 9120, 1215);
  lblConsigne.setWordWrap(true);
  lblConsigne.setBackStyle(0);
  platform::setFont(lblConsigne, QStringLiteral("Arial"), 10, true);
  lblConsigne.setForeColor(vbBlue);
  mnuTxPrésent.Move(240, 1440, 9120, 735);
  mnuTxPrésent.setCaption(QStringLiteral("Texte de présentation ( à lire avant de faire les exercices )"));
  mnuTxPrésent.setBackColor(RGB(192, 255, 255));
  platform::setFont(mnuTxPrésent, QStringLiteral("Arial"), 10, true);
  lblTxPrésent.Move(2760, 300, 3600, 375);
  lblTxPrésent.setCaption(QStringLiteral("Voir le texte de présentation"));
  lblTxPrésent.setAlignment(platform::vbCenter);
  lblTxPrésent.setBackColor(vbYellow);
  platform::setFont(lblTxPrésent, QStringLiteral("Arial"), 11, true);
  platform::Frame* cadres[] = {&fraExLett, &fraExEcrire, &fraJeuMots, &fraPh};
  for (int f = 0; f < 4; ++f) {
    platform::Frame& c = *cadres[f];
    // Columns start every 2310 and are 2190 wide, which leaves gaps of 120: left edges at 240,
    // 2550, 4860 and 7170. The last one ends at 9360, level with the boxes above (240 + 9120).
    c.Move(240 + f * 2310, 2340, 2190, 3480);
    c.setCaption(QString::fromUtf8(kFamilles[f]));
    c.setBackColor(RGB(255, 255, 192));
    platform::setFont(c, QStringLiteral("Arial"), 9, true);
    platform::ListBox& l = liste(f);
    // Leaves 120 free at the right and at the bottom of the frame: 120 + 1950 + 120 = 2190 and 300
    // + 3060 + 120 = 3480.
    l.Move(120, 300, 1950, 3060);
    platform::setFont(l, QStringLiteral("Arial"), 7, true);
  }
  lblBoutonDroit.Move(240, 5940, 7080, 615);
  lblBoutonDroit.setWordWrap(true);
  lblBoutonDroit.setBackStyle(0);
  platform::setFont(lblBoutonDroit, QStringLiteral("Arial"), 9, true);
  lblBoutonDroit.setForeColor(vbRed);
  // Ends at 7560 + 1800 = 9360, the same right edge as the frames.
  picRetour.Move(7560, 6120, 1800, 900);
}

// Switches the four frames and the red instruction together, so one frame tells the state of them
// all; ouvre relies on this when it tests fraExLett alone.
void DémoDéta::permetFamilles(bool oui) {
  for (platform::Frame* c : {&fraExLett, &fraExEcrire, &fraJeuMots, &fraPh})
    c->setEnabled(oui);
  lblBoutonDroit.setVisible(oui);
}

void DémoDéta::Form_Load() {
  common::AdapteEcran(*this, 1);
  Etat& e = état();
  // Has to read EtatDémo before the next line overwrites it: the families start open only if the
  // value is 2, otherwise they wait for the presentation.
  permetFamilles(e.EtatDémo == 2);
  e.EtatDémo = 1;
  lblConsigne.setCaption(QStringLiteral("Un module étudie entre 30 et 40 mots selon le niveau choisi.\nLa plupart des "
                                        "mots étudiés sont présentés dans un petit texte appelé TEXTE DE ") +
                         QString::fromUtf8(textes::kPrésentation) +
                         QStringLiteral(".\nEnsuite viendront des exercices variés qui permettront à l'élève "
                                        "d'observer, de mémoriser la graphie ET le sens des mots, ce qui fait que "
                                        "Melkavi est aussi un logiciel d'acquisition du vocabulaire de base."));
  lblBoutonDroit.setCaption(QStringLiteral("Pour voir un exercice, DOUBLE-CLIQUEZ sur son nom.\nPour avoir des "
                                           "précisions sur la finalité d'un exercice, CLIQUEZ sur son nom et pressez "
                                           "ENTREE."));
  // Only the exercises whose form is in this version are offered.
  for (int f = 0; f < 4; ++f) {
    // Both are emptied together, so that another load neither doubles the rows nor lets the two
    // lists drift apart.
    lignes_[f].clear();
    liste(f).Clear();
    for (const ExerciceDémo& ex : exercicesDémo(f))
      if (formesExercices().count(ex.exercice) != 0) {
        // Rows count only the exercises kept. If exercise 1 had no form, row 0 of family 0 would
        // be exercise 19 in lignes_ and in the box alike.
        lignes_[f] << ex;
        liste(f).AddItem(QString::fromUtf8(ex.nom));
      }
  }
}

void DémoDéta::Form_MouseMove(int, int, double, double) { picRetour.setBorderStyle(0); }

// The presentation of module 0 loads it; coming back from it opens the
// families.
void DémoDéta::lblTxPrésent_Click() {
  lblTxPrésent.setBorderStyle(1);
  common::attente(0.2f);
  lblTxPrésent.setBorderStyle(0);
  Etat& e = état();
  e.EtatDémo = 2;
  // Emptied before the load because the test below takes any words present as success; words left
  // from an earlier module would unlock the families after a failed load.
  e.MotsModule.clear();
  ouvreModule(e, 0, 1);
  // A module that could not be loaded (its box said so) opens nothing.
  permetFamilles(!e.MotsModule.isEmpty());
  // Restored whether or not the module loaded, so the screen goes on in its normal state.
  e.EtatDémo = 1;
}

void DémoDéta::ouvre(int famille, int ligne) {
  // ListIndex is -1 when no row is selected, which the first test rejects. The last test keeps
  // exercises from starting while the families are locked.
  if (ligne < 0 || ligne >= lignes_[famille].size() || !fraExLett.Enabled())
    return;
  const ExerciceDémo& ex = lignes_[famille][ligne];
  Etat& e = état();
  // Builds a sequence holding a single exercise, with every other slot at 0. For Lettre muette,
  // exercise 12 at step 3, NoEtape is 3 and ListeJeux[3] is 12. All of it must be in place before
  // Aiguille is called with this state.
  e.ListeJeux = QVector<int16_t>(31, 0);
  e.NbEtapes = 29;
  e.NoEtape = ex.étape;
  e.EtapeReprise = 1;
  e.ListeJeux[ex.étape] = ex.exercice;
  e.ArrêtElève = 0;
  Aiguille(e);
  // Set after the call, so that 1 is the value left here whatever Aiguille did with it.
  e.EtatDémo = 1;
}

// Makes no test for locked families, unlike ouvre, since it only shows a text and leaves Etat
// untouched.
void DémoDéta::but(int famille, int ligne) {
  if (ligne < 0 || ligne >= lignes_[famille].size())
    return;
  const ExerciceDémo& ex = lignes_[famille][ligne];
  // The "@" is replaced when the text is shown, at every place it occurs: the aim of Difficulté
  // orthographique has two.
  platform::MsgBox(QString::fromUtf8(ex.but).replace(u'@', QString::fromUtf8(textes::kLesMots)), platform::vbOKOnly,
                   QString::fromUtf8(ex.titre));
}

void DémoDéta::picRetour_Click() {
  // Set before Unload, so that code run by the closing already finds the demonstration ended.
  état().EtatDémo = 0;
  Unload();
}

} // namespace melkavi

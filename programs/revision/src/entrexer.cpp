/*
 * Runs the exercise editor window from its construction to the hand-over or exit. The constructor
 * lays out the controls and wires their handlers; Form_Load then resets the state, stacks the kind
 * labels and, when a revision is to be continued, reads it back. A left click on a kind or a click
 * on a help topic ends in ouvreType, which either opens one of the twelve panels held here or
 * passes kinds 13 to 17 to the second editor. A finished panel leaves through stocke, an abandoned
 * one through retourAuChoix. TypeExercice_ is the state they share: it is 0 in the kind list and
 * tells the example button which panel is open.
 */
#include "entrexer.h"

#include "apparence.h"
#include "entrexer_commun.h"
#include "etat.h"
#include "gestion.h"
#include "nomrevision.h"
#include "routines.h"
#include "zarurora.h"

#include "common/scaling.h"

#include "platform/appearance.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/textcodec.h"

#include <array>

namespace revision {
namespace {

using platform::MsgBox;
using platform::RGB;

// The position is the kind number minus one: "Encadrements" stands at 7 and is kind 8. The same
// positions are used by kInfosEx, by the numbers in kSujets and by the argument of ouvreType, so
// moving one name means moving all of them. An entry left out would be a null pointer, since the
// array size is fixed by kTypes.
const std::array<const char*, EntrExer::kTypes> kNomsEx{
    "Classements", "Grammaire (Groupes de mots)", "Grammaire (Nature des mots)", "Terminaisons", "Calcul Mental",
    "Réponse(s) avec Q.C.M.", "Orthographe d'usage", "Encadrements", "Une question - Plusieurs rép.",
    "Pêche aux réponses", "Trier", "Ecrire au clavier", "Remplacer", "Associer", "Sélectionner", "Tableau",
    "Questions sur un texte"};

// Parallel to kNomsEx and shown on a right click. The text at position 10 (sorting) is among the
// longest, and lblNomEx_MouseUp shows it in a smaller font; a text that grows much may need the
// same treatment.
const std::array<const char*, EntrExer::kTypes> kInfosEx{
    "Avec cet exercice, vous pourrez faire des classements, par ordre alphabétique, par ordre croissant, par ordre "
    "décroissant.",
    "Avec cet exercice, vous pourrez faire trouver des sujets, des COD et toutes les fonctions grammaticales "
    "souhaitées.",
    "Avec cet exercice, vous pourrez faire trouver la nature des mots : noms, verbes, adjectifs, etc...",
    "Avec cet exercice, vous pourrez faire trouver les terminaisons voulues pour la conjugaison et l'orthographe.",
    "Avec cet exercice, vous pourrez faire faire toutes les opérations de calcul mental souhaitées.",
    "Avec cet exercice, vous pourrez créer des QCM.",
    "Avec cet exercice, vous pourrez faire écrire des mots d'orthographe d'usage que l'élève aura mémorisés "
    "auparavant.",
    "Avec cet exercice, vous pourrez faire trouver des nombres à l'intérieur d'un encadrement.",
    "Avec cet exercice, vous pourrez écrire une consigne et poser plusieurs questions. Ex : convertir en cm "
    "plusieurs mesures.",
    "Avec cet exercice, vous pourrez créer des questions dont les réponses sont fournies mélangées à des intrus.",
    "Avec cet exercice, vous pourrez demander à l'élève de trier toutes sortes d'éléments. Par exemple, trier des "
    "nombres, les entiers dans une colonne, les décimaux dans une autre. Ou bien, trier des noms d'animaux, les "
    "mammifères dans une colonne, les oiseaux dans une autre, les insectes dans une troisième.",
    "Posez n'importe quelles questions et prévoyez leurs réponses. Vous pourrez accepter plusieurs réponses "
    "différentes à la même question.",
    "Exemples : mettre les verbes à l'imparfait, remplacer des groupes de mots par un pronom, convertir des mesures "
    "en une unité donnée. En somme, toutes sortes de remplacements.",
    "Exemples : associer une liste de mots à une liste de natures, associer des villes à des pays, associer des "
    "nombres à leur degré de parité, associer des verbes conjugués à leurs infinitifs,...",
    "Exemples : avec la souris, sélection du groupe sujet dans un texte, des nombres divisibles par 5 dans une liste "
    "de nombres, des pays européens dans une liste de pays, etc...",
    "Tableaux de conjugaison, de proportionnalité, d'accords, de conversions. Quatre modes d'utilisation d'un "
    "tableau sont disponibles.",
    "Toutes sortes de questions sur un texte pour en permettre l'étude et la compréhension."};

// The help index: each topic and the index of its kind, each followed by "/".
const char* const kSujets =
    "Accords/3/Accords/15/Additions/4/Adjectifs/2/Adverbes/2/Ajouter 0,1/8/Associations des toutes sortes/13/"
    "Attributs/1/Autodictées/3/Calcul Mental/4/Classements/0/COD/1/Compléments circonstanciels/1/Conjugaison/3/"
    "Conjugaison/6/Conjugaison/12/Conjugaison/13/Conjugaison/15/Conversions/8/Conversions/12/Conversions/15/"
    "Déterminants/2/Divisions/4/Ecrire en chiffres/8/Ecrire en lettres un nombre/8/Ecrire n'importe quoi/11/"
    "Enlever 0,1/8/Encadrement/7/Epithète/1/Groupes fonctionnels/1/Groupes fonctionnels/14/Homophones/3/"
    "Multiplications/4/Nature des mots/2/Nature des mots/13/Nature des mots/14/Nombres pairs ou impairs/14/"
    "Noms communs/2/Noms propres/2/Nombre de centaines/8/Nombre précédent/8/Nombre suivant/8/Numération/8/"
    "Ordre alphabétique/0/Ordre croissant/0/Ordre décroissant/0/Orthographe d'usage/6/Problème/8/Problème/11/"
    "Pronoms/2/Pronoms/12/Proportions/15/Q.C.M./5/Questions sur un texte/16/Questions de toutes sortes/9/"
    "Sélections diverses/14/Soustractions/4/Sujet/1/Tableau/15/Terminaisons/3/Tri/10/Usage/6/Verbes/2/";

// The kinds whose panel this editor holds; the others are still to come.
bool typeDisponible(int type) { return type >= 1 && type <= 17; }

// For messages that need no answer: the result of MsgBox is dropped. Where the teacher's reply
// decides what follows, MsgBox is called directly.
void dit(const QString& texte, int style = platform::vbOKOnly, const QString& titre = {}) {
  MsgBox(texte, style, titre);
}

} // namespace

// Runs once, before Form_Load: whatever depends on the adapted screen size or on the shared state
// has to wait for Form_Load.
EntrExer::EntrExer() : EditeurRévision(QStringLiteral("EntrExer")) {
  dessine();
  relie();
}

// Positions and sizes are those of the unadapted design; Form_Load calls AdapteEcran afterwards
// and then measures the controls again instead of reusing these numbers. The kind list and the
// controls beside a panel are set here, then each panel sets its own.
void EntrExer::dessine() {
  fraChoixEx.Move(120, 120, 9360, 6360);
  fraChoixEx.setBackColor(RGB(0, 0, 128));
  lblTitreExer.Move(120, 120, 2880, 840);
  lblTitreExer.setAlignment(platform::vbCenter);
  lblTitreExer.setForeColor(platform::vbWhite);
  lblTitreExer.setBackStyle(0);
  platform::setFont(lblTitreExer, QStringLiteral("Arial"), 8.25, true);
  // Element 0 is the model for the whole list: Form_Load derives the place of the others from its
  // Top and Height. With 1020 and 285, the label at index 3 would stand at 1020 + 3 * 285 = 1875.
  platform::Label& premier = lblNomEx(0);
  premier.Move(120, 1020, 2880, 285);
  premier.setAlignment(platform::vbCenter);
  premier.setForeColor(RGB(0, 0, 255));
  premier.setBackColor(RGB(255, 255, 192));
  platform::setFont(premier, QStringLiteral("Arial"), 8.25, true);
  BoutonTexte(lblCmdCommentChoisirEx, "Comment choisir un exercice ?");
  lblInfoCommentChoisirEx.Move(3360, 1020, 5760, 3000);
  lblInfoCommentChoisirEx.setWordWrap(true);
  lblInfoCommentChoisirEx.setForeColor(platform::vbWhite);
  lblInfoCommentChoisirEx.setBackStyle(0);
  platform::setFont(lblInfoCommentChoisirEx, QStringLiteral("Arial"), 14.25, true);

  CadreRose(fraCommentChoi, "Comment choisir un exercice?", 8.25);
  lstCommentChoi.setColumns(2);
  platform::setFont(lstCommentChoi, QStringLiteral("Arial"), 8.25);
  BoutonImage(imaRetourCommentChoisirEx, Image::Retour, 120, 6480, 480);

  BoutonImage(imaRetour, Image::Retour, 120, 6600, 480);
  BoutonImage(imaImporterDoc, Image::Info, 50, 6120, 375);
  // Hidden like the instruction, example and comment labels below, because they only have a
  // meaning beside an open kind; ouvreType shows this icon with the instruction and the example
  // button.
  imaImporterDoc.setVisible(false);
  PrépareIndice(lblInfoImporter, 8.25);
  // The height of 6120 equals the Top of the import icon, so that the label ends where the icon
  // begins. ouvreType restores this fit after the icon has moved.
  lblExplicExer.Move(0, 0, 2400, 6120);
  lblExplicExer.setWordWrap(true);
  lblExplicExer.setForeColor(platform::vbWhite);
  lblExplicExer.setBackColor(RGB(0, 0, 160));
  platform::setFont(lblExplicExer, QStringLiteral("Arial"), 9.75, true);
  lblExplicExer.setVisible(false);
  BoutonTexte(lblCmdVoirEx, "   Voir un exemple   ");
  lblCmdVoirEx.Move(720, 6660);
  lblCmdVoirEx.setVisible(false);
  lblCommEx.Move(0, 3480, 2400, 2520);
  lblCommEx.setWordWrap(true);
  lblCommEx.setForeColor(RGB(0, 0, 255));
  lblCommEx.setBackColor(platform::vbYellow);
  platform::setFont(lblCommEx, QStringLiteral("Arial"), 9.75, true);
  lblCommEx.setVisible(false);

  // One call for each of the twelve kinds edited here, then the choice frame. Kinds 13 to 17 have
  // no panel to lay out, since ouvreType sends them to the second editor.
  dessineOA();
  dessineGM();
  dessineNM();
  dessineTER();
  dessineCM();
  dessineQCM();
  dessineOU();
  dessineEN();
  dessineQPR();
  dessinePR();
  dessineTri();
  dessineEC();
  dessineCont();
}

void EntrExer::relie() {
  // MouseUp is used and not Click because the handler needs the button: left opens the kind, right
  // explains it.
  lblNomEx.MouseUp = [this](int i, int bouton, int, double, double) { lblNomEx_MouseUp(i, bouton); };
  lblCmdCommentChoisirEx.Click = [this] { lblCmdCommentChoisirEx_Click(); };
  lstCommentChoi.Click = [this] { lstCommentChoi_Click(); };
  // Leaving the help index only swaps the two frames. No kind was opened, so there is neither a
  // panel to hide nor a TypeExercice_ to reset.
  imaRetourCommentChoisirEx.Click = [this] {
    fraCommentChoi.setVisible(false);
    fraChoixEx.setVisible(true);
  };
  relieCont();
  imaRetour.Click = [this] { imaRetour_Click(); };
  lblCmdVoirEx.Click = [this] { lblCmdVoirEx_Click(); };
  imaImporterDoc.Click = [] {
    dit(QString::fromUtf8("Pour gagner du temps, vous pouvez importer tout ou partie d'un texte à partir d'un "
                          "fichier.\n\nOuvrez le fichier contenant le texte à importer avec l'explorateur de "
                          "fichiers.\nSélectionnez la partie qui vous intéresse.\nCopiez-la.\nCliquez dans la zone "
                          "texte de <Vezuvevo>.\nCollez-la.\n\nVous pouvez faire cette opération dans <Grammaire>, "
                          "<QCM>, <Orth.d'usage>, <Remplacer>, <Associer>, <Sélectionner>.\n\nUne fois importé, le texte doit "
                          "être remis en page. Utilisez la commande <Mise en page automatique>."),
        platform::vbInformation, QStringLiteral("IMPORTATION D'UN TEXTE"));
  };
  imaImporterDoc.MouseMove = [this](int, int, double, double) {
    imaImporterDoc.setBorderStyle(1);
    lblInfoImporter.setCaption(QStringLiteral("  Comment importer un texte  "));
    // The tip touches the icon's right edge and their bottoms are level: an icon at 6000 and 375
    // high with a tip 255 high puts the tip at 6000 + 375 - 255 = 6120. The caption is set before
    // the tip's height is read.
    lblInfoImporter.Move(imaImporterDoc.Left() + imaImporterDoc.Width(),
                         imaImporterDoc.Top() + imaImporterDoc.Height() - lblInfoImporter.Height());
    lblInfoImporter.setVisible(true);
    lblInfoImporter.ZOrder(0);
  };
  lblInfoCommentChoisirEx.MouseMove = [this](int, int, double, double) { lblInfoImporter.setVisible(false); };
  relieOA();
  relieGM();
  relieNM();
  relieTER();
  relieCM();
  relieQCM();
  relieOU();
  relieEN();
  relieQPR();
  reliePR();
  relieTri();
  relieEC();
  relieSurvols();
}

// Pairs each surface with the buttons whose border depends on the mouse being over them. A button
// added to a panel must join the list of its frame here, or it takes no part in the hover borders.
void EntrExer::relieSurvols() {
  BordureAuSurvol({&imaRetour, &lblCmdVoirEx, &lblCmdCommentChoisirEx, &imaRetourCommentChoisirEx});
  EffaceBorduresAuSurvol(fraChoixEx, {&lblCmdCommentChoisirEx});
  EffaceBorduresAuSurvol(fraCommentChoi, {&imaRetourCommentChoisirEx});
  BorduresAuSurvol(fraCont, {&lblCmdCont, &lblCmdFin});
  BorduresAuSurvol(fraTypSauvegarde, {&lblCmdSauver});
  BorduresAuSurvol(fraGM, {&lblcmdQuitterGM, &lblcmdAnnulGM, &lblCmdTerminéGM, &imaPoliceMoins, &imaPolicePlus,
                           &imaOkGM, &imaCorrGM});
  BorduresAuSurvol(fraNM, {&lblcmdRetNM, &lblcmdAnnulerNM, &lblcmdOkNM, &imaPolMoinsNM, &imaPolPlusNM});
  BorduresAuSurvol(fraTerm, {&lblcmdRetourTER, &lblcmdAnnuleTER, &lblcmdOkTER, &imaInfoTER});
  BorduresAuSurvol(fraRepQcm, {&lblcmdOkRQ, &lblCmdTermineQCM, &lblcmdAnnuleRQ, &lblCmdAnnulerSélQCM,
                               &lblcmdRetourRQ, &imaInfo, &imaInfo2QCM, &imaMiseEnPageQCM});
  // The instruction label lies in the same frame as the icon but receives its own mouse moves, so
  // it needs its own entry to clear the icon's border.
  EffaceBorduresAuSurvol(lblConsigneQCM, {&imaInfo});
  BorduresAuSurvol(fraOU, {&lblcmdTxOkOU, &lblcmdOkOU, &lblcmdAnnuleOU, &lblcmdRetOU, &imaPolPlusUS,
                           &imaPolMoinsUS, &imaInfoUS});
  BorduresAuSurvol(fraOA, {&lblCmdRetourOA, &lblCmdAnnulerOA, &lblCmdOkOA});
  BorduresAuSurvol(fraCM, {&lblcmdRetourCM, &lblcmdAnnulerCM, &lblcmdOkCM, &imaInfoCM});
  BorduresAuSurvol(fraEN, {&lblcmdRetEN, &lblcmdAnnuleEN, &lblcmdOkEN, &imaInfoEN});
  BorduresAuSurvol(fraQPR, {&lblcmdRetQPR, &lblcmdAnnuleQPR, &lblcmdOkQPR, &imaInfoQPR});
  BorduresAuSurvol(fraPR, {&lblCmdQuitterPR, &lblCmdAnnulerPR, &lblCmdQRépPROK, &lblCmdFinPR});
  // This frame lists buttons that are not its own: they belong to the surrounding fraPR. Moving
  // from one of them straight into the data frame must clear the border too, and that move is
  // reported to the inner frame.
  EffaceBorduresAuSurvol(fraDonnéesPR, {&lblCmdQuitterPR, &lblCmdAnnulerPR, &lblCmdQRépPROK, &lblCmdFinPR});
  BorduresAuSurvol(fraTri, {&lblCmdQuitterTri, &lblCmdAnnulerTri, &imaInfoTri, &lblCmdTerminéTri});
  BorduresAuSurvol(fraCatTri, {&imaNCatOK});
  BorduresAuSurvol(fraEC, {&lblCmdQuitterEC, &lblCmdAnnulerEC, &imaInfos, &lblCmdTerminéEC, &ImaElargirQ,
                           &imaRétrécirQ, &imaAgrandirRép, &imaRétrécirRép});
  BorduresAuSurvol(fraPermEC, {&imaOkEC});
}

// Reached when the mouse is over the bare form. The import icon is cleared here because its own
// handler sets the border by hand and has no counterpart in relieSurvols.
void EntrExer::Form_MouseMove(int, int, double, double) {
  EffaceBordures({&imaRetour, &lblCmdVoirEx, &imaImporterDoc});
  lblInfoImporter.setVisible(false);
}

void EntrExer::Form_Load() {
  // Must come first: the font size and the label positions read below have to be the adapted ones,
  // not those of the design.
  common::AdapteEcran(*this, 1);
  Etat& e = état();
  PanneauValidé_ = EnCorrection_ = ClasseConfirmée_ = RévisionNonSauvée_ = false;
  LigneCorrigée_ = 0;
  TypeExercice_ = 0;
  // Kept as the reference because a right click on sorting shrinks the label's font; without it
  // the other explanations could not get their size back.
  TaillePoliceInfo_ = lblInfoCommentChoisirEx.FontSize();
  const platform::Label& premier = lblNomEx(0);
  for (int i = 0; i < kTypes; ++i) {
    // The loop also passes over index 0, which already exists: it receives its own Top again (0 *
    // Height is added), so it stays a valid reference for the rows that follow.
    platform::Label& l = lblNomEx.Load(i);
    l.setTop(premier.Top() + i * premier.Height());
    l.setCaption(QString::fromUtf8(kNomsEx[std::size_t(i)]));
    l.setVisible(true);
  }
  lblNomEx.MouseMove = [this](int i, int, int, double, double) { lblNomEx(i).setBorderStyle(1); };
  // Assigning MouseMove replaces any handler set on this frame earlier, so the help button's
  // border has to be cleared here as well as those of the seventeen labels.
  fraChoixEx.MouseMove = [this](int, int, double, double) {
    for (int i = 0; i < kTypes; ++i)
      lblNomEx(i).setBorderStyle(0);
    lblCmdCommentChoisirEx.setBorderStyle(0);
  };
  const platform::Label& dernier = lblNomEx(kTypes - 1);
  // Centred under the column of labels: with a left of 120, a width of 2880 and a button 1800
  // wide, the button starts at 120 + (2880 - 1800) / 2 = 660. It follows the last label, so it
  // moves down if kTypes grows.
  lblCmdCommentChoisirEx.Move(premier.Left() + (premier.Width() - lblCmdCommentChoisirEx.Width()) / 2,
                              dernier.Top() + dernier.Height() + 120);
  lblTitreExer.setCaption(QStringLiteral("Exercices possibles\nClick gauche = choix\nClick droit = info\n"));
  prépareCont();
  // Back from the second editor, the revision continued is already here.
  if (e.ModeSuite != 1 || e.NbExercices > 0)
    return;
  // Reading the revision may throw at any point, perhaps with part of it already loaded, so the
  // whole call is guarded and the failure branch empties what was read.
  try {
    ContinueRévision();
  } catch (const platform::FileError&) {
    dit(QString::fromUtf8("Cette révision ne peut pas être lue : elle ne peut pas être continuée."),
        platform::vbCritical);
    // Going back to 0 together with VideRévision leaves the editor as for a new revision: the
    // teacher can still compose, and no later load tries the unreadable file again through this
    // flag.
    e.ModeSuite = 0;
    VideRévision();
    return;
  }
  // Set only once the reading has succeeded, so a failed one does not leave its name on the empty
  // revision.
  NomRévision_ = e.RévisionÀContinuer;
  for (int i = 0; i < e.NbExercices; ++i)
    dit(e.ListeExercices[i], platform::vbOKOnly,
        QString::fromUtf8("Composition de cette révision : partie No ") + platform::numberText(i + 1) + u'/' +
            platform::numberText(e.NbExercices));
}

// ---- the kind list ---------------------------------------------------------------

void EntrExer::lblNomEx_MouseUp(int index, int bouton) {
  // The icon is set right above the return button before anything else, since ouvreType takes its
  // Top as the height of the instruction label.
  imaImporterDoc.Move(50, imaRetour.Top() - imaImporterDoc.Height());
  if (bouton == platform::vbRightButton) {
    // The size is set on every right click, also for the kinds that use the normal one, because
    // the previous click may have shrunk it. From 14.25, sorting drops to 8.25.
    lblInfoCommentChoisirEx.setFontSize(index == 10 ? TaillePoliceInfo_ - 6 : TaillePoliceInfo_);
    lblInfoCommentChoisirEx.setCaption(QString::fromUtf8(kInfosEx[std::size_t(index)]));
    return;
  }
  if (bouton != platform::vbLeftButton)
    return;
  if (!typeDisponible(index + 1)) {
    dit(QString::fromUtf8("Cette partie du logiciel n'est pas encore disponible."), platform::vbInformation,
        QStringLiteral("ZARURORA"));
    return;
  }
  Etat& e = état();
  // The class is confirmed once for the window and only while the revision is empty; after the
  // first stored exercise the question no longer comes. With a single class nothing is asked and
  // the flag stays false, so the classes are looked up again at the next click as long as nothing
  // is stored.
  if (!ClasseConfirmée_ && e.NbExercices == 0) {
    try {
      ChercheClasses();
    } catch (const platform::FileError&) {
    }
    if (e.NbClasses > 1) {
      if (MsgBox(QString::fromUtf8("La révision que vous allez créer s'enregistrera dans le répertoire/classe\n\n"
                                   " < ") +
                     e.CheminClasse +
                     QString::fromUtf8(" >.\n\nPour l'enregistrer dans une autre classe, revenez à la page "
                                       "d'accueil et choisissez cette autre classe."),
                 platform::vbOKCancel, QStringLiteral("CONFIRMATION")) != platform::vbOK)
        return;
      // Cancel has returned before this line and before any change to the editing state, so the
      // next left click asks again.
      ClasseConfirmée_ = true;
    }
  }
  EnCorrection_ = false;
  LigneCorrigée_ = 0;
  // Raised as soon as a kind is opened and not when a line is stored, so that a panel being filled
  // in already counts as unsaved work.
  RévisionNonSauvée_ = true;
  lblCommEx.setVisible(false);
  ouvreType(index);
}

// The index counts from 0 and the kinds from 1. Index 11 is kind 12, the last panel here; index 12
// is kind 13 and goes to the second editor.
void EntrExer::ouvreType(int index) {
  if (index + 1 >= 13) {
    // The kind travels in the shared state because this window is about to close; it must be
    // written before the hand-over. Nothing may touch the panels after that, hence the immediate
    // return.
    état().TypeExEnCréation = int16_t(index + 1);
    Unload();
    passeLaMain(Suite::EntrExer2);
    return;
  }
  fraChoixEx.setVisible(false);
  fraCommentChoi.setVisible(false);
  // The label starts at 0, so taking the icon's Top as its height makes it stop exactly above the
  // icon.
  lblExplicExer.Move(0, 0, lblExplicExer.Width(), imaImporterDoc.Top());
  lblExplicExer.setVisible(true);
  imaImporterDoc.setVisible(true);
  // Set before the panel is prepared, so that the prépare functions and the example button see the
  // kind now open.
  TypeExercice_ = int16_t(index + 1);
  lblCmdVoirEx.setVisible(true);
  switch (TypeExercice_) {
  case 1: prépareOA(); break;
  case 2: prépareGM(); break;
  case 3: prépareNM(); break;
  case 4: prépareTER(); break;
  case 5: prépareCM(); break;
  case 6: prépareQCM(); break;
  case 7: prépareOU(); break;
  case 8: prépareEN(); break;
  case 9: prépareQPR(); break;
  case 10: préparePR(); break;
  case 11: prépareTri(); break;
  case 12: prépareEC(); break;
  }
}

void EntrExer::lblCmdCommentChoisirEx_Click() {
  fraChoixEx.setVisible(false);
  fraCommentChoi.Move(0, 0, ScaleWidth(), ScaleHeight());
  fraCommentChoi.setCaption(
      QStringLiteral("Exemple de choix : si vous voulez faire travailler sur les accords, choisissez : Terminaisons"));
  fraCommentChoi.setVisible(true);
  lstCommentChoi.Move(120, 360, ScaleWidth() - 500, imaRetourCommentChoisirEx.Top() - 480);
  lstCommentChoi.Clear();
  // Emptied together with the list: row i of the list and entry i here must describe the same
  // topic, even after the index has been opened several times.
  ExercicesDesSujets_.clear();
  // The string ends with "/", which would give an empty last piece; skipping empty parts leaves
  // only whole pairs. It also means that a topic may not contain "/" nor be empty, or every later
  // pair would shift.
  const QStringList morceaux = QString::fromUtf8(kSujets).split(u'/', Qt::SkipEmptyParts);
  for (qsizetype k = 0; k + 1 < morceaux.size(); k += 2) {
    const int type = morceaux[k + 1].toInt();
    // "Accords/3/" becomes the row "Accords : Terminaisons" and stores 3. The number is used
    // unchecked as an array index, so it must stay between 0 and 16; a piece that is not a number
    // reads as 0 and would be shown as "Classements".
    lstCommentChoi.AddItem(morceaux[k] + QStringLiteral(" : ") + QString::fromUtf8(kNomsEx[std::size_t(type)]));
    ExercicesDesSujets_ << type;
  }
  imaRetourCommentChoisirEx.Move(120, ScaleHeight() - 720);
}

void EntrExer::lstCommentChoi_Click() {
  const int i = lstCommentChoi.ListIndex();
  // Without a selection the index is -1; the upper test protects the lookup should the list and
  // the stored kinds differ in length.
  if (i < 0 || i >= ExercicesDesSujets_.size())
    return;
  const int type = ExercicesDesSujets_[i];
  if (!typeDisponible(type + 1)) {
    dit(QString::fromUtf8("Cette partie du logiciel n'est pas encore disponible."), platform::vbInformation,
        QStringLiteral("ZARURORA"));
    return;
  }
  ouvreType(type);
}

// ---- the protocol of the instruction label -------------------------------------------

void EntrExer::place(platform::Frame& panneau, platform::Control& consigne, const platform::Control& bas) {
  // The panel fits its contents. The right margin copies the left one: a label at 120 and 6000
  // wide gives 6240. Below the lowest control stays a space of its own height: at 5000 and 300
  // high, the panel is 5600 high. Both controls must therefore have their final places before this
  // call.
  panneau.Move(lblExplicExer.Left() + lblExplicExer.Width(), 0, 2 * consigne.Left() + consigne.Width(),
               2 * bas.Height() + bas.Top());
  panneau.setVisible(true);
}

void EntrExer::stocke(platform::Frame& panneau, platform::Control& consigne, const QString& ligne) {
  // The list frame is hidden at this moment, but its position and size still hold and give the
  // corner handed to the choice frame.
  montreChoix(fraChoixEx.Left() + fraChoixEx.Width(), fraChoixEx.Top() + fraChoixEx.Height());
  panneau.setVisible(false);
  lblExplicExer.setVisible(false);
  lblCmdVoirEx.setVisible(false);
  lblCommEx.setVisible(false);
  imaImporterDoc.setVisible(false);
  lblTitreExer.setVisible(false);
  AjouteExercice(RemplaceRetours(ligne));
  // The label was what the teacher clicked to store the line, so it is disarmed once the line is
  // in. TypeExercice_ keeps its value until the teacher chooses to continue.
  désarme(consigne);
}

void EntrExer::retourAuChoix(platform::Frame& panneau) {
  // The way out without storing: no line is added and no question is asked, so confirmation has to
  // be obtained before this call. The fields of the panel are not emptied here.
  panneau.setVisible(false);
  lblExplicExer.setVisible(false);
  lblCmdVoirEx.setVisible(false);
  lblCommEx.setVisible(false);
  imaImporterDoc.setVisible(false);
  fraChoixEx.setVisible(true);
  lblTitreExer.setVisible(true);
  TypeExercice_ = 0;
}

bool EntrExer::quitteLePanneau(const char* nom, bool perteAnnoncée) {
  QString question = QString::fromUtf8("Etes-vous sûr(e) de vouloir quitter < ") + QString::fromUtf8(nom) +
                     QStringLiteral(" >?");
  if (perteAnnoncée)
    question += QString::fromUtf8("\n\nSi vous cliquez sur < OUI >, vous allez perdre les données de < ") +
                QString::fromUtf8(nom) + QStringLiteral(" >.");
  // The warning form changes three things at once: the added sentence, the icon and the title.
  // Only "Yes" returns true; any other way of closing the box keeps the teacher in the panel.
  return MsgBox(question, platform::vbYesNo | (perteAnnoncée ? platform::vbExclamation : platform::vbQuestion),
                perteAnnoncée ? QStringLiteral("ATTENTION") : QString()) == platform::vbYes;
}

// ---- "Votre choix", naming and saving -----------------------------------------------

void EntrExer::lblCmdCont_Click() {
  // stocke has already hidden the panel, the example button and the comment, so what remains is to
  // close the choice frame and bring back the list with its title, which stocke had hidden
  // separately.
  fraCont.setVisible(false);
  lblExplicExer.setVisible(false);
  lblTitreExer.setVisible(true);
  fraChoixEx.setVisible(true);
  TypeExercice_ = 0;
}

void EntrExer::imaRetour_Click() {
  if (sortieAcceptée(QString::fromUtf8("Si vous sortez de cette feuille, vous allez perdre tout ce que vous avez "
                                       "écrit.\n\nVoulez-vous effectivement sortir?")))
    Unload();
}

// ---- examples ------------------------------------------------------------------------

void EntrExer::lblCmdVoirEx_Click() {
  // Without consent nothing is touched, so whatever the teacher has typed in the panel stays as it
  // was.
  if (!exempleConfirmé())
    return;
  switch (TypeExercice_) {
  case 1:
    // This example may decline by returning false; leaving at once keeps the yellow comment
    // hidden, since it would have no example to comment on. Kind 8 follows the same rule.
    if (!exempleOA())
      return;
    break;
  case 2: exempleGM(); break;
  case 3: exempleNM(); break;
  case 4: exempleTER(); break;
  case 5: exempleCM(); break;
  case 6: exempleQCM(); break;
  case 7: exempleOU(); break;
  case 8:
    if (!exempleEN())
      return;
    break;
  case 9: exempleQPR(); break;
  case 10: exemplePR(); break;
  case 11: exempleTri(); break;
  case 12: exempleEC(); break;
  default: return;
  }
  // Shown after the example has been filled in, and brought to the front because it covers the
  // lower part of the instruction label's column.
  lblCommEx.setVisible(true);
  lblCommEx.ZOrder(0);
}

} // namespace revision

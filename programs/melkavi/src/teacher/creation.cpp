// The creation frame of Melkavi3: the teacher picks words of the lexicon
// (and adds words it lacks), chooses the games, names the exercise and
// appends it to the class's dataperso.mlk.
#include "melkavi3.h"

#include "images.h"

#include "common/lexique.h"
#include "platform/appearance.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/screen.h"


namespace melkavi {
using platform::RGB;
namespace {

using namespace platform::colours;

QString n1(int n) { return platform::numberText(n); }

constexpr double kImage = 600;

void avertit(const QString& texte) { platform::MsgBox(texte, platform::vbExclamation); }

// The allowed errors: a whole number from 0 to 10 ("" when it is not).
QString erreursPermises(const QString& texte) {
  // toInt accepts a sign, so signs are refused separately; this is also what keeps out negative
  // numbers. "03" gives "3", while "-0", "2.5" and "11" give an empty string.
  const QString t = texte.trimmed();
  bool nombre = false;
  const int n = t.toInt(&nombre);
  return nombre && !t.startsWith(u'+') && !t.startsWith(u'-') && n <= kMaxErreursPerso ? QString::number(n)
                                                                                        : QString();
}

} // namespace

// Sets what does not depend on the screen: colours, fonts, pictures and the inside of the two
// smaller frames. ouvreCréerEx places the main controls later, from the sizes they then have.
void Melkavi3::dessineCréation() {
  fraCréerEx.setVisible(false);
  fraCréerEx.setCaption(QStringLiteral("Création d'exercices"));
  fraCréerEx.setBackColor(RGB(192, 224, 255));
  platform::setFont(fraCréerEx, QStringLiteral("Arial"), 10, true);
  lstTsMots.setColumns(10);
  lstTsMots.setBackColor(RGB(192, 192, 255));
  // Small enough for ten columns of words once scaled to the screen.
  platform::setFont(lstTsMots, QStringLiteral("Arial"), 7, false);
  for (platform::ListBox* l : {&lstMotsSél, &lstMotDePlus}) {
    l->setBackColor(RGB(192, 255, 192));
    platform::setFont(*l, QStringLiteral("Arial"), 9, true);
  }
  // The first two are hidden stores: row i holds the definition and the example of row i of
  // lstMotDePlus. The third is a scratch list for finding repeated words.
  for (platform::ListBox* l : {&lstDéfinDePLus, &lstPhDePlus, &lstControle})
    l->setVisible(false);
  // Sorting puts equal words side by side, which imaSélOk_Click relies on when it compares
  // neighbours.
  lstControle.setSorted(true);
  platform::setFont(lblNMots, QStringLiteral("Arial"), 8, true);
  lblNMots.setBackStyle(0);
  const std::pair<platform::Image*, QImage> images[] = {
      {&imaPolice, images::police()}, {&imaInfoCré, images::info()},     {&imaSélOk, images::okEnseignant()},
      {&imaRetourCréer, images::retour()}, {&UnMotDePlus, images::motDePlus()}};
  for (const auto& [image, dessin] : images) {
    image->setPicture(dessin);
    image->setStretch(true);
  }
  // These Moves matter for the sizes: ouvreCréerEx changes the positions and builds its layout on
  // the widths and heights.
  imaPolice.Move(0, 0, kImage, kImage);
  imaInfoCré.Move(0, 0, kImage, kImage);
  imaSélOk.Move(0, 0, 2 * kImage, kImage);
  imaRetourCréer.Move(0, 0, 2 * kImage, kImage);
  UnMotDePlus.Move(0, 0, kImage, kImage);
  // The label fits its text, so its width and height can be used to place it beside a picture.
  lbllbl.setAutoSize(true);
  lbllbl.setVisible(false);
  lbllbl.setBackColor(vbYellow);
  platform::setFont(lbllbl, QStringLiteral("Arial"), 8, false);

  fra1DePlus.setVisible(false);
  fra1DePlus.setCaption(QStringLiteral("Ajouter un mot absent de la liste"));
  fra1DePlus.setBackColor(RGB(255, 224, 192));
  lblInfo1DePlus.Move(120, 300, 5760, 660);
  lblInfo1DePlus.setWordWrap(true);
  lblInfo1DePlus.setBackStyle(0);
  platform::setFont(lblInfo1DePlus, QStringLiteral("Arial"), 8, true);
  txtMotDePlus.Move(120, 1020, 2400, 375);
  // The yellow, green and cyan of the three boxes are named in the instructions that
  // UnMotDePlus_Click shows; change them together.
  txtMotDePlus.setBackColor(vbYellow);
  txtDéfinDePlus.Move(120, 1500, 5760, 375);
  txtDéfinDePlus.setBackColor(vbGreen);
  txtPhDePlus.Move(120, 1980, 5760, 375);
  txtPhDePlus.setBackColor(vbCyan);
  imaFermerMotAbsent.Move(120, 2520, kImage, kImage);
  imaFermerMotAbsent.setPicture(images::fermer());
  imaFermerMotAbsent.setStretch(true);
  ima1DePlus.Move(3600, 2520, 2 * kImage, kImage);
  ima1DePlus.setPicture(images::okEnseignant());
  ima1DePlus.setStretch(true);

  fraSauverCréer.setVisible(false);
  fraSauverCréer.setCaption(QStringLiteral("Enregistrer l'exercice"));
  fraSauverCréer.setBackColor(RGB(255, 255, 192));
  platform::setFont(fraSauverCréer, QStringLiteral("Arial"), 9, true);
  chkCréer(0).Move(120, 240, 5400, 270);
  chkCréer(0).setBackColor(RGB(255, 255, 192));
  lblSauverCréer.Move(120, 1620, 5400, 840);
  lblSauverCréer.setWordWrap(true);
  lblSauverCréer.setBackStyle(0);
  platform::setFont(lblSauverCréer, QStringLiteral("Arial"), 8, true);
  txtSauveCréer.Move(120, 2520, 5400, 330);
  txtSauveCréer.setBackColor(vbYellow);
  lblNErr.Move(120, 2940, 3840, 615);
  lblNErr.setWordWrap(true);
  lblNErr.setBackStyle(0);
  platform::setFont(lblNErr, QStringLiteral("Arial"), 8, true);
  cbmNErr.Move(4080, 3060, 900);
  imaRetCréer.Move(120, 3600, 2 * kImage, kImage);
  imaRetCréer.setPicture(images::retour());
  imaRetCréer.setStretch(true);
}

// Connects the controls to their handlers. The lambdas hold this, so they must not be called once
// the form is gone.
void Melkavi3::relieCréation() {
  lstTsMots.KeyPress = [this](int& k) { lstTsMots_KeyPress(k); };
  lstTsMots.MouseDown = [this](int button, int, double, double) { lstTsMots_MouseDown(button); };
  lstMotsSél.Click = [this] { lstMotsSél_Click(); };
  // Keys are swallowed in this list because a Click removes the selected word: moving the
  // selection from the keyboard could delete words.
  lstMotsSél.KeyDown = [](int& k, int) { k = 0; };
  lstMotsSél.KeyUp = [](int& k, int) { k = 0; };
  lstMotDePlus.Click = [this] { lstMotDePlus_Click(); };
  imaPolice.MouseUp = [this](int button, int, double, double) { imaPolice_MouseUp(button); };
  imaInfoCré.Click = [this] { imaInfoCré_Click(); };
  UnMotDePlus.Click = [this] { UnMotDePlus_Click(); };
  txtMotDePlus.KeyPress = [this](int& k) {
    // Enter goes on to the next box, and zeroing the key keeps it out of the text.
    if (k == 13) {
      k = 0;
      txtDéfinDePlus.SetFocus();
    }
  };
  txtDéfinDePlus.KeyPress = [this](int& k) {
    if (k == 13) {
      k = 0;
      txtPhDePlus.SetFocus();
    }
  };
  ima1DePlus.Click = [this] { ima1DePlus_Click(); };
  imaFermerMotAbsent.Click = [this] { fra1DePlus.setVisible(false); };
  // The add-word frame follows the mouse from its press to its release.
  auto départ = std::make_shared<QPointF>();
  // Both handlers share the press point, which has to outlive this function. The frame moves once,
  // at the release: pressed at x = 100 and released at x = 350, it goes 250 to the right.
  fra1DePlus.MouseDown = [départ](int, int, double x, double y) { *départ = {x, y}; };
  fra1DePlus.MouseUp = [this, départ](int, int, double x, double y) {
    fra1DePlus.Move(fra1DePlus.Left() + x - départ->x(), fra1DePlus.Top() + y - départ->y());
  };
  imaSélOk.Click = [this] { imaSélOk_Click(); };
  imaRetCréer.Click = [this] { imaRetCréer_Click(); };
  imaRetourCréer.Click = [this] { imaRetourCréer_Click(); };
  txtSauveCréer.KeyPress = [this](int& k) { txtSauveCréer_KeyPress(k); };

  struct Bulle {
    platform::Image* image;
    const char* texte;
  };
  const Bulle bulles[] = {{&imaInfoCré, " Informations "},
                          {&imaPolice, " Changer la taille des lettres "},
                          {&imaSélOk, " Enregistrer l'exercice "},
                          {&imaRetourCréer, " Quitter "},
                          {&UnMotDePlus, " Ajouter un mot absent de la liste"}};
  for (const Bulle& b : bulles) {
    // The pointer and the text are copied into the handler, since bulles is local to this
    // function.
    platform::Image* image = b.image;
    const QString texte = QString::fromUtf8(b.texte);
    image->MouseMove = [this, image, texte](int, int, double, double) {
      image->setBorderStyle(1);
      lbllbl.setCaption(texte);
      // The start at 0 serves imaPolice. For imaInfoCré the label ends at the picture's right
      // edge: with left 2320, width 600 and a label 900 wide, it starts at 2020.
      double gauche = 0;
      if (image == &imaInfoCré)
        gauche = image->Left() + image->Width() - lbllbl.Width();
      else if (image == &imaSélOk)
        gauche = 50;
      else if (image == &imaRetourCréer)
        gauche = image->Left();
      else if (image == &UnMotDePlus)
        gauche = 20;
      // Placed after the caption is set, because the label's size follows its text.
      lbllbl.Move(gauche, image->Top() - lbllbl.Height());
      lbllbl.setVisible(true);
    };
  }
  // Once the mouse is back over the frame itself, the borders and the label are cleared. The
  // lambda takes its own copy of the array.
  fraCréerEx.MouseMove = [this, bulles](int, int, double, double) {
    for (const Bulle& b : bulles)
      b.image->setBorderStyle(0);
    lbllbl.setVisible(false);
  };
  for (platform::Image* i : {&ima1DePlus, &imaFermerMotAbsent})
    i->MouseMove = [i](int, int, double, double) { i->setBorderStyle(1); };
  fra1DePlus.MouseMove = [this](int, int, double, double) {
    ima1DePlus.setBorderStyle(0);
    imaFermerMotAbsent.setBorderStyle(0);
  };
  imaRetCréer.MouseMove = [this](int, int, double, double) { imaRetCréer.setBorderStyle(1); };
  fraSauverCréer.MouseMove = [this](int, int, double, double) { imaRetCréer.setBorderStyle(0); };
}

// Lays the frame out for the current screen, empties the previous choice and loads the lexicon
// into the blue list.
void Melkavi3::ouvreCréerEx() {
  Etat& e = état();
  const double h = imaPolice.Height();   // the pictures' height on this screen
  fraCréerEx.Move(0, 0, ScaleWidth(), imaRetour.Top());
  // The left column is built from the bottom up. With a frame 9000 high and h = 600, bas is 8340,
  // rangée 7140, the added words start at 4740, the counter at 4380, and the chosen words fill 360
  // to 4380.
  const double bas = fraCréerEx.Height() - h - 60;
  imaRetourCréer.Move(120, bas);
  UnMotDePlus.Move(imaRetourCréer.Left() + imaRetourCréer.Width() + 200, bas);
  const double rangée = bas - 2 * h;
  imaPolice.Move(120, rangée);
  imaSélOk.Move(imaPolice.Left() + imaPolice.Width() + 200, rangée);
  imaInfoCré.Move(imaSélOk.Left() + imaSélOk.Width() + 200, rangée);
  // The three pictures of the row set the column's width: at the sizes of dessineCréation it is
  // 2320 + 600 - 120 = 2800, and the word list starts at 3040.
  const double largeurGauche = imaInfoCré.Left() + imaInfoCré.Width() - 120;
  lstMotDePlus.Move(120, rangée - h - 3 * h, largeurGauche, 3 * h);
  lblNMots.Move(120, lstMotDePlus.Top() - 0.6 * h, largeurGauche, 0.5 * h);
  lstMotsSél.Move(120, 360, largeurGauche, lblNMots.Top() - 360);
  const double gauche = 120 + largeurGauche + 120;
  lstTsMots.Move(gauche, 360, fraCréerEx.Width() - gauche - 120, fraCréerEx.Height() - 480);
  fraCréerEx.setVisible(true);

  // Opening the frame leaves an isolated exercise in force: only switching
  // the teacher's exercises on (choice 6) ends it.
  lstMotsSél.Clear();
  lblNMots.setCaption(QString());
  lstTsMots.Clear();
  tousLesMots.clear();
  // From here on the definitions and examples are refilled to go with the rows of lstTsMots.
  e.MotsModule.clear();
  e.DéfinitionsMots.clear();
  e.PhrasesMots.clear();
  QStringList mots;
  for (int n = 1; n <= 4; ++n) {
    try {
      // Word, definition and example are added together, so the three lists keep the same index. A
      // file that fails to load throws before its first entry is added, and leaves no partial
      // rows.
      for (const common::lexique::Entrée& entrée : common::lexique::litFichier(common::lexique::nomFichier(n))) {
        mots << entrée.mot;
        e.DéfinitionsMots << entrée.définition;
        e.PhrasesMots << entrée.exemple;
      }
    } catch (const platform::FileError&) {
      // A lexicon file missing: the others' words are offered.
    }
  }
  tousLesMots = mots;
  // Added in loading order, unsorted: lstTsMots_MouseDown uses the row number to find the
  // definition and the example.
  for (const QString& m : mots)
    lstTsMots.AddItem(m);
  lstTsMots.setVisible(true);
  fraSauverCréer.setVisible(false);
}

// Enter copies the selected word to the chosen ones. The same word may be taken twice;
// imaSélOk_Click asks about it later.
void Melkavi3::lstTsMots_KeyPress(int& KeyAscii) {
  if (KeyAscii != 13)
    return;
  KeyAscii = 0;
  const int i = lstTsMots.ListIndex();
  if (i < 0)
    return;
  // This limit looks at the lexicon words alone; the total with the added words is checked in
  // imaSélOk_Click.
  if (lstMotsSél.ListCount() >= kMaxMotsPerso) {
    avertit(QStringLiteral("Le nombre maximum de mots est atteint."));
    return;
  }
  lstMotsSél.AddItem(lstTsMots.List(i));
  lblNMots.setCaption(QStringLiteral("Nombre de mots : ") + n1(lstMotsSél.ListCount()) + QStringLiteral("   ( max : 20)"));
}

void Melkavi3::lstTsMots_MouseDown(int button) {
  if (button != 2)
    return;
  // The right button shows the row already selected, not the one under the mouse, hence the
  // request to click with the left button first.
  const int i = lstTsMots.ListIndex();
  if (i < 0) {
    avertit(QStringLiteral("Sélectionnez d'abord avec un click gauche."));
    return;
  }
  const Etat& e = état();
  platform::MsgBox(e.DéfinitionsMots.value(i) + QStringLiteral("\n\n") + e.PhrasesMots.value(i),
                   platform::vbInformation, QStringLiteral("Définition et phrase d'exemple"));
}

void Melkavi3::lstMotsSél_Click() {
  const int i = lstMotsSél.ListIndex();
  if (i < 0)
    return;
  // A click is the way to take a word out, and the counter is refreshed from the list after the
  // removal.
  lstMotsSél.RemoveItem(i);
  lblNMots.setCaption(QStringLiteral("Nombre de mots : ") + n1(lstMotsSél.ListCount()) + QStringLiteral("   ( max : 20)"));
}

void Melkavi3::lstMotDePlus_Click() {
  const int i = lstMotDePlus.ListIndex();
  if (i < 0)
    return;
  // The same row leaves the three lists, otherwise the remaining words would take the definitions
  // of their neighbours.
  lstMotDePlus.RemoveItem(i);
  lstDéfinDePLus.RemoveItem(i);
  lstPhDePlus.RemoveItem(i);
}

void Melkavi3::imaPolice_MouseUp(int button) {
  // The right button enlarges by one and the left one reduces. A result outside 6 to 24 is
  // ignored: at 6, a left click changes nothing.
  const double taille = lstTsMots.FontSize() + (button == 2 ? 1 : -1);
  if (taille >= 6 && taille <= 24)
    lstTsMots.setFontSize(taille);
  lstTsMots.setHeight(fraCréerEx.Height() - lstTsMots.Top());
}

void Melkavi3::imaInfoCré_Click() {
  platform::MsgBox(
      QStringLiteral("Avec la souris ou les flèches du clavier, sélectionnez les mots voulus.\nValidez avec ENTREE.\n\n"
                     "Pour effacer un mot, cliquez dessus dans la liste verte.\n\nPour avoir des renseignements sur "
                     "un mot, cliquez dessus avec le bouton droit dans la liste bleue.\n\nLes flèches rouge/bleue "
                     "permettent de modifier la taille des lettres. (boutons droit et gauche)\n\nPour corriger vos "
                     "exercices, cherchez le fichier <dataPerso.mlk> dans le répertoire de la classe concernée."),
      platform::vbInformation, QStringLiteral("INFORMATION"));
}

void Melkavi3::UnMotDePlus_Click() {
  // The size comes from the OK picture, which sits at the lower right: unscaled, 3600 + 2 × 1200 =
  // 6000 wide and 2520 + 2 × 600 = 3720 high. The width has to be set before the centring on the
  // next line.
  fra1DePlus.Move(0, 1000, ima1DePlus.Left() + 2 * ima1DePlus.Width(), ima1DePlus.Top() + 2 * ima1DePlus.Height());
  fra1DePlus.setLeft((fraCréerEx.Width() - fra1DePlus.Width()) / 2);
  lblInfo1DePlus.setCaption(QStringLiteral("Vous devrez OBLIGATOIREMENT écrire le mot (jaune), sa définition (vert) et "
                                           "une phrase d'exemple le contenant (bleu). Validez avec OK"));
  txtMotDePlus.setText(QString());
  txtDéfinDePlus.setText(QString());
  txtPhDePlus.setText(QString());
  fra1DePlus.setVisible(true);
  // Brought to the front, since the frame opens over the lists.
  fra1DePlus.ZOrder(0);
  txtMotDePlus.SetFocus();
}

void Melkavi3::ima1DePlus_Click() {
  const QString mot = txtMotDePlus.Text(), déf = txtDéfinDePlus.Text(), phrase = txtPhDePlus.Text();
  if (mot.isEmpty() || déf.isEmpty() || phrase.isEmpty()) {
    avertit(QStringLiteral("Il manque au moins 1 élément."));
    return;
  }
  // The comparison is exact, capitals included: "école" is not found in a sentence that has it
  // just as "École".
  if (!phrase.contains(mot)) {
    avertit(QStringLiteral("La phrase d'exemple doit contenir le mot < ") + mot + QStringLiteral(" >."));
    return;
  }
  // The word is stored as one item of the file: a comma or a double quote
  // would cut it when the exercise is read again.
  if (mot.contains(u',') || mot.contains(u'"')) {
    avertit(QStringLiteral("Le mot ne peut contenir ni virgule ni guillemet."));
    return;
  }
  // Added in the same order to three lists, so that one row number stands for the whole entry.
  lstMotDePlus.AddItem(mot);
  lstDéfinDePLus.AddItem(déf);
  lstPhDePlus.AddItem(phrase);
  fra1DePlus.setVisible(false);
}

void Melkavi3::imaSélOk_Click() {
  // The limit applies to the exercise as a whole: 15 words of the lexicon and 6 added ones make 21
  // and are refused.
  if (lstMotsSél.ListCount() + lstMotDePlus.ListCount() > kMaxMotsPerso) {
    avertit(QStringLiteral("Le nombre de mots dépasse 20.\n\nImpossible de gérer un tel nombre de questions."));
    return;
  }
  lstControle.Clear();
  for (int i = 0; i < lstMotsSél.ListCount(); ++i)
    lstControle.AddItem(lstMotsSél.List(i));
  // For "chat", "bol", "chat" the sorted list is "bol", "chat", "chat", and row 2 equals row 1.
  // Yes returns to the lists for a correction; No goes on, so a word chosen three times is asked
  // about twice.
  for (int i = 1; i < lstControle.ListCount(); ++i) {
    const QString mot = lstControle.List(i);
    if (mot != lstControle.List(i - 1))
      continue;
    if (platform::MsgBox(QStringLiteral("Il y a 2 fois le mot < ") + mot +
                             QStringLiteral(">.\n\nVoulez-vous corriger?\n\nSi vous cliquez sur <NON>, le mot sera "
                                            "présenté 2 fois aux élèves.\n\nPour corriger, cliquez d'abord sur <OUI> "
                                            "puis sur le mot qui est en trop."),
                         platform::vbYesNo | platform::vbQuestion) == platform::vbYes)
      return;
  }
  // The word list gives way to the save frame; imaRetCréer_Click shows it again.
  lstTsMots.setVisible(false);
  // The frame is sized from its contents at their present scale: unscaled, 5400 + 120 + 500 = 6020
  // wide and 2 × 600 + 3600 = 4800 high.
  fraSauverCréer.setWidth(txtSauveCréer.Width() + txtSauveCréer.Left() + 500);
  fraSauverCréer.setHeight(2 * imaRetCréer.Height() + imaRetCréer.Top());
  // Roughly centred in the space right of the chosen words. With a frame 15000 wide, a list 2800
  // wide at 120 and a save frame of 6020, the left edge is 3030 + 2800 = 5830.
  fraSauverCréer.setLeft((fraCréerEx.Width() - lstMotsSél.Width() - lstMotsSél.Left() - fraSauverCréer.Width()) / 2 +
                         lstMotsSél.Width());
  // 2000 twips from the top, as long as the frame fits above the bottom.
  fraSauverCréer.setTop(std::min(2000.0, fraCréerEx.Height() - fraSauverCréer.Height() - 120));
  txtSauveCréer.setText(QString());
  lblSauverCréer.setCaption(QStringLiteral("Par défaut, votre exercice sera composé des 5 <jeux> ci-dessus.\nMais "
                                           "vous pouvez en éliminer.\nDans la fenêtre jaune, écrivez le nom de votre "
                                           "exercice. Validez avec ENTREE."));
  lblNErr.setCaption(QStringLiteral("Par défaut, le nombre d'erreurs permises \ndans chaque exercice est 2.\nMais vous "
                                    "pouvez le changer."));
  cbmNErr.Clear();
  // The list proposes 0 to 5, but what counts at the save is the text, which erreursPermises
  // accepts up to its own maximum.
  for (int i = 0; i <= 5; ++i)
    cbmNErr.AddItem(QString::number(i));
  cbmNErr.setText(QStringLiteral("2"));
  fraSauverCréer.setVisible(true);
  txtSauveCréer.SetFocus();
}

void Melkavi3::imaRetCréer_Click() {
  // The chosen words are untouched, so the teacher can correct them and come back.
  fraSauverCréer.setVisible(false);
  lstTsMots.setVisible(true);
}

// Leaves without saving. The chosen lexicon words are still in their list until ouvreCréerEx
// clears it.
void Melkavi3::imaRetourCréer_Click() {
  fraSauverCréer.setVisible(false);
  fra1DePlus.setVisible(false);
  fraCréerEx.setVisible(false);
  montreChoix();
}

void Melkavi3::txtSauveCréer_KeyPress(int& KeyAscii) {
  if (KeyAscii != 13)
    return;
  KeyAscii = 0;
  // The frames close after a successful save; on a refusal they stay open with the title and the
  // choices as they were.
  if (enregistreCréation()) {
    fraSauverCréer.setVisible(false);
    fraCréerEx.setVisible(false);
    montreChoix();
  }
}

// The checks, the confirmation, then the whole record in one write: a
// record is in the file whole or not at all.
bool Melkavi3::enregistreCréation() {
  Etat& e = état();
  const QString titre = txtSauveCréer.Text().trimmed();
  QString masque;
  int jeux = 0;
  for (int i = 0; i <= 4; ++i) {
    const bool coché = chkCréer(i).Value() == 1;
    // One character per game, in the order of the boxes: boxes 0 and 2 checked give "10100" and a
    // count of 2.
    masque += coché ? u'1' : u'0';
    jeux += coché ? 1 : 0;
  }
  if (lstMotsSél.ListCount() == 0) {
    avertit(QStringLiteral("Aucun mot n'a été sélectionné."));
    return false;
  }
  if (jeux == 0) {
    avertit(QStringLiteral("Aucun exercice n'a été sélectionné."));
    return false;
  }
  if (titre.isEmpty()) {
    avertit(QStringLiteral("Aucun titre n'a été écrit."));
    return false;
  }
  if (titre.contains(u',') || titre.contains(u'"')) {
    avertit(QStringLiteral("Le titre ne peut contenir ni virgule ni guillemet : l'exercice ne serait pas retrouvé."));
    return false;
  }
  const QString erreurs = erreursPermises(cbmNErr.Text());
  if (erreurs.isEmpty()) {
    avertit(QStringLiteral("Ce nombre d'erreurs autorisées ne pourra pas être géré.") + QStringLiteral("\n\n") +
            QStringLiteral("Écrivez un nombre entier de 0 à 10."));
    return false;
  }
  QStringList titres;
  try {
    // If this throws, titres stays empty, and the tests for a repeated title and for the limit
    // pass.
    titres = titresExercices(e.DossierClasse);
  } catch (const platform::FileError&) {
    // A class without exercises yet: the first save creates the file.
  }
  // The title was trimmed above, so blanks around it do not make it a different one. Capitals do.
  if (titres.contains(titre)) {
    avertit(QStringLiteral("Ce titre a déjà été choisi. Trouvez-en un autre."));
    return false;
  }
  if (titres.size() >= kMaxExercicesPerso) {
    avertit(QStringLiteral("Cette classe a déjà 200 exercices : les élèves ne pourraient pas en suivre d'autres."));
    return false;
  }
  const int n = lstMotsSél.ListCount() + lstMotDePlus.ListCount();
  // Asked after the checks, so that a Yes concerns an exercise that passed them. The plural
  // follows the count: "1 jeu." but "3 jeux.".
  if (platform::MsgBox(QStringLiteral("Votre exercice contient ") + n1(n) + QStringLiteral(" mots.\n\nVous avez prévu ") +
                           n1(jeux) + QStringLiteral(" jeu") + (jeux > 1 ? QStringLiteral("x.") : QStringLiteral(".")),
                       platform::vbYesNo | platform::vbInformation, QStringLiteral("CONFIRMEZ-VOUS?")) != platform::vbYes)
    return false;

  ExercicePerso ex{titre, masque, {}, erreurs};
  QStringList choisis;
  for (int i = 0; i < lstMotsSél.ListCount(); ++i)
    choisis << lstMotsSél.List(i);
  // The green list holds bare words, so their definitions and examples are looked up again in the
  // lexicon.
  const auto entrées = common::lexique::cherche(choisis);
  // Going through choisis, and not through the entries found, keeps the teacher's order and the
  // words taken twice, and reveals a word that is no longer there.
  for (const QString& mot : choisis) {
    const auto it = entrées.constFind(mot);
    if (it == entrées.cend()) {
      avertit(QStringLiteral("Le mot < ") + mot +
              QStringLiteral(" > n'est plus dans le lexique : l'exercice n'a pas été enregistré."));
      // Nothing has been written yet, so giving up here leaves the class's file as it was.
      return false;
    }
    ex.mots.append({mot, it->définition, it->exemple});
  }
  // The added words go last, so the first rows of ex.mots match choisis one for one; the loop
  // after the save depends on it.
  for (int i = 0; i < lstMotDePlus.ListCount(); ++i)
    ex.mots.append({lstMotDePlus.List(i), lstDéfinDePLus.List(i), lstPhDePlus.List(i)});

  fraCréerEx.setMousePointer(platform::vbHourglass);
  fraSauverCréer.setMousePointer(platform::vbHourglass);
  const bool écrit = ajouteExercice(e.DossierClasse, ex);
  // The pointer is restored before the result is tested, so a failure does not leave the hourglass
  // on.
  fraCréerEx.setMousePointer(platform::vbDefault);
  fraSauverCréer.setMousePointer(platform::vbDefault);
  if (!écrit) {
    platform::MsgBox(QStringLiteral("Impossible d'enregistrer cet exercice : le fichier des exercices de la classe "
                                    "n'a pas pu être écrit. Rien n'a été enregistré."),
                     platform::vbExclamation);
    return false;
  }
  // The shared lists now describe the lexicon words of the saved exercise and no longer the rows
  // of lstTsMots; ouvreCréerEx rebuilds them at the next opening.
  e.MotsModule = choisis;
  e.DéfinitionsMots.clear();
  e.PhrasesMots.clear();
  for (int i = 0; i < choisis.size(); ++i) {
    e.DéfinitionsMots << ex.mots[i].définition;
    e.PhrasesMots << ex.mots[i].phrase;
  }
  platform::MsgBox(QStringLiteral("Votre exercice est enregistré."), platform::vbInformation);
  return true;
}

} // namespace melkavi

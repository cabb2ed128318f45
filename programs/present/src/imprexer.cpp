/*
 * Composes worksheets as plain text, shows them in a text box and prints what the box then holds.
 * The click on a kind of exercise sets sorteExer_, and lstTitres_Click follows it: a supplied
 * series comes through a tense and a title to FicheFournie, a teacher-made exercise through its
 * name to FicheCréée. Both composers return one string with CR LF line ends, its sentences cut by
 * coupe. The loaded series or exercise and the options stay in the form, so a changed option
 * composes the whole sheet again. Printing reads the text box and not those fields, so hand edits
 * are printed too.
 */
#include "imprexer.h"

#include "boutons.h"
#include "module.h"

#include "common/scaling.h"
#include "common/textroutines.h"
#include "platform/appearance.h"
#include "platform/messagebox.h"
#include "platform/printer.h"

#include <algorithm>

namespace present {
namespace {

const QString CRLF = QStringLiteral("\r\n");
// Widths are counted in characters, which gives straight columns only in a fixed-pitch font; the
// text box and the printer both use Courier New.
constexpr int kLargeurLigne = 95;
constexpr int kLignesParPage = 44;
const QString kTrait88 = QString(88, u'=');

// A line of at most 95 characters as it is; a longer one cut once, after
// its last blank among its first 95 characters (at the 95th when there is
// none), its rest after `retrait`.
QString coupe(const QString& ligne, const QString& début, const QString& retrait) {
  // Neither `début` nor `retrait` counts towards the 95: a supplied sentence, which gets two
  // blanks in front, may fill 97 characters. The rest of a cut line is not measured again.
  if (ligne.size() <= kLargeurLigne)
    return début + ligne + CRLF;
  // Index 94 is the 95th character. With the last blank at index 90, p is 91: the blank ends the
  // first line and the rest starts with the character after it.
  const qsizetype blanc = ligne.lastIndexOf(u' ', kLargeurLigne - 1);
  const qsizetype p = blanc < 0 ? kLargeurLigne : blanc + 1;
  return début + ligne.left(p) + CRLF + retrait + ligne.mid(p) + CRLF;
}

// The infinitive column of a supplied sheet: 12 characters, a longer
// infinitive cut after its first blank.
QString tête(QString infinitif) {
  if (infinitif.size() > 12) {
    // A long infinitive without a blank leaves the column empty. "applaudir (bis)", 15 characters,
    // keeps "applaudir ", 10 characters, and leftJustified adds 2. It pads but does not shorten,
    // so a first word of more than 12 characters widens the column.
    const qsizetype blanc = infinitif.indexOf(u' ');
    infinitif = blanc < 0 ? QString() : infinitif.left(blanc + 1);
  }
  return infinitif.leftJustified(12, u' ') + QStringLiteral(": ");
}

// Takes a data line apart at its markers: infinitive, "/", sentence with "$" before the letters to
// find, "/", a field left out of the sheet, "/", a number. "aimer/Tu aim$es les fleurs./x/2" puts
// "Tu aim____ les fleurs." after the infinitive column: the letters from "$" to the next blank go,
// and twice the number of "_" takes their place.
QString ligneFournie(const QString& l, const QString& temps) {
  const qsizetype finInfinitif = l.indexOf(u'/');
  const qsizetype dollar = l.indexOf(u'$', finInfinitif + 1);
  const qsizetype blanc = l.indexOf(u' ', dollar + 1);
  const qsizetype finPhrase = l.indexOf(u'/', blanc + 1);
  const qsizetype finTroisième = l.indexOf(u'/', finPhrase + 1);
  // The test waits for all five searches because one that follows a failed search starts again at
  // 0 and may still find something. A single missing marker gives an empty string, so the sentence
  // adds no line to the sheet.
  if (finInfinitif < 0 || dollar < 0 || blanc < 0 || finPhrase < 0 || finTroisième < 0)
    return {};
  // Two characters are read for the passé composé and one for the other tenses. Text that is not a
  // number gives 0, and then no "_" is drawn.
  const int n = l.mid(finTroisième + 1, temps == kPasséComposé ? 2 : 1).toInt();
  // The blank that ends the verb stays, so that the blank to fill does not
  // run into the next word.
  const QString r = tête(l.left(finInfinitif)) + l.mid(finInfinitif + 1, dollar - finInfinitif - 1) +
                    QString(2 * n, u'_') + l.mid(blanc, finPhrase - blanc);
  // The two blanks in front and the usual 14 characters of the infinitive column make 16, so the
  // rest of a cut line starts under the beginning of the sentence.
  return coupe(r, QStringLiteral("  "), QString(16, u' '));
}

// Sets infinitive, tense and sentence in columns. With widths of 20 and 40, "aimer" gets 15
// filling characters, the tense starts at index 22 and the sentence at index 42. A text wider than
// its column gets no filling and pushes what follows to the right.
QString ligneCréée(const PhraseExercice& p, const OptionsFiche& o) {
  // coupe looks for the ordinary blank, so filling made of no-break spaces is no place for it to
  // cut a line.
  const QChar insécable(160);
  QString ligne = p.Infinitif + QString(std::max<qsizetype>(0, o.espGauche - p.Infinitif.size()), insécable) +
                  QStringLiteral(": ") + p.Temps;
  ligne += QString(std::max<qsizetype>(0, o.espDroite - ligne.size()), insécable) + QStringLiteral(": ");
  QString phrase = p.Phrase;
  // The count is held to what the sentence has left after PosRéponse. For "Tu aimes" with "es" at
  // position 6, n is 2 and the sentence becomes "Tu aim__"; a longTrait of 3 makes it "Tu
  // aim_____". The work is done on a copy, so the exercise keeps its letters for the next
  // composition.
  const qsizetype n = std::min<qsizetype>(p.BonneRéponse.size(), std::max<qsizetype>(0, phrase.size() - p.PosRéponse));
  phrase.replace(p.PosRéponse, n, QString(n, u'_'));
  phrase.insert(p.PosRéponse + n, QString(o.longTrait, u'_'));
  return coupe(ligne + phrase, QString(), QString(14, u' '));
}

} // namespace

QString FicheFournie(const QString& temps, const QString& titre, const Série& série, bool avecRègle) {
  QString t = CRLF + temps + QStringLiteral(" : ") + titre + QStringLiteral("  -  ") + QStringLiteral("  NOM :") +
              QString(35, u'_') + CRLF + CRLF;
  if (avecRègle) {
    t += kTrait88 + CRLF;
    for (const QString& r : série.règles)
      t += QStringLiteral("     ") + r + CRLF;
  }
  t += kTrait88 + CRLF;
  // Each sentence is a copy: the form keeps the series and composes it again when the rule is
  // switched on or off, so the conversion must not touch the stored text.
  for (QString l : série.phrases) {
    common::ascii_ansi(l);
    t += ligneFournie(l, temps);
  }
  return t;
}

QString FicheCréée(const ExerciceCréé& ex, const OptionsFiche& options) {
  QString t = CRLF + QStringLiteral("  NOM :") + QString(35, u'_') + CRLF + CRLF + kTrait88 + CRLF;
  // An instruction that is hidden, equal to kConsigneVide or "0" is left out, but the line end
  // after it stays, so an empty line then separates the two rules of "=".
  if (!options.consigneCachée && ex.ConsigneGénérale != kConsigneVide && ex.ConsigneGénérale != QStringLiteral("0"))
    t += ex.ConsigneGénérale;
  t += CRLF + kTrait88 + CRLF;
  for (const PhraseExercice& p : ex.phrases)
    t += ligneCréée(p, options);
  return t;
}

// "a\r\nb\r\n" splits into "a", "\nb" and "\n"; the last piece goes and the leading LF is removed,
// which leaves "a" and "b". A split gives at least one piece, so removeLast has something to
// remove even for an empty text. A last line typed without ENTER is the piece that goes, hence the
// reminder behind imaInfoImp.
QStringList LignesImprimées(const QString& texte) {
  QStringList lignes = texte.split(u'\r');
  lignes.removeLast();
  for (QString& l : lignes)
    if (l.startsWith(u'\n'))
      l.remove(0, 1);
  return lignes;
}

common::Impression ImprimeFiche(const QStringList& lignes) {
  if (!common::ImprimantePrête())
    return common::Impression::Annulée;
  return common::DocumentImprimé::imprime([&](common::DocumentImprimé& d) {
    const auto police = [&] {
      QFont f(QStringLiteral("Courier New"));
      f.setPointSizeF(10);
      d.imprimante().Font = f;
    };
    police();
    d.Print();
    for (qsizetype i = 0; i < lignes.size(); ++i) {
      police();
      d.Print(lignes[i]);
      if ((i + 1) % kLignesParPage == 0)
        d.NewPage();
      d.Print();
    }
  });
}

// ---- the form ------------------------------------------------------------------

ImprExer::ImprExer() : platform::Form(QStringLiteral("ImprExer")) {
  dessine();
  relieÉvénements();
}

ImprExer::~ImprExer() = default;

void ImprExer::dessine() {
  setCaption(QStringLiteral("Dozozor - IMPRESSION  DES  EXERCICES"));
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setControlBox(false);
  setBackColor(QColor(0, 0, 128));

  cadre(fraQuelleSorte, QStringLiteral("Quelle sorte d'exercices?"), QColor(128, 0, 0));
  fraQuelleSorte.setForeColor(platform::vbWhite);
  fraQuelleSorte.Move(0, 0, 4500, 1800);
  lblCmdFournis.Move(300, 420, 3900, 495);
  lblCmdCréés.Move(300, 1050, 3900, 495);
  for (platform::Label* l : {&lblCmdFournis, &lblCmdCréés})
    boutonTexte(*l, QString(), platform::vbCyan, platform::vbBlue, 15.75);
  lblCmdFournis.setCaption(QStringLiteral("Exercices fournis"));
  lblCmdCréés.setCaption(QStringLiteral("Exercices créés"));

  cadre(fraTitres, QStringLiteral("Cliquez sur votre choix"), QColor(192, 255, 255));
  fraTitres.Move(120, 120, 3000, 6060);
  lstTemps.Move(120, 300, 2760, 1560);
  lstTemps.setBackColor(QColor(0, 192, 0));
  platform::setFont(lstTemps, QStringLiteral("Arial"), 9.75, true);
  // Both lists start at the same place in the frame and are shown in turn: the tenses first for a
  // supplied series, the titles alone for a teacher-made exercise.
  lstTitres.Move(120, 300, 2760, 5580);
  lstTitres.setVisible(false);

  cadre(fraRègle, QStringLiteral("Impression de la règle ?"), QColor(192, 255, 255));
  fraRègle.Move(3240, 120, 2640, 840);
  optOui.Move(120, 360, 1200, 300);
  optOui.setCaption(QStringLiteral("O  U  I"));
  optNon.Move(1320, 360, 1200, 300);
  optNon.setCaption(QStringLiteral("N  O  N"));
  for (platform::OptionButton* o : {&optOui, &optNon})
    o->setBackColor(QColor(192, 255, 255));

  cadre(fraOptionsImp, QStringLiteral("Options d'affichage : click gauche ou click droit"), platform::vbCyan, 8.25);
  lblcmdConsigne.Move(120, 270, 1950, 240);
  lblCmdModifTrait.Move(2160, 270, 1950, 240);
  lblCmdModifEspG.Move(120, 570, 1950, 240);
  lblCmdModifEspD.Move(2160, 570, 1950, 240);
  const QColor rougeFoncé(128, 0, 0);
  boutonTexte(lblcmdConsigne, QStringLiteral("  Affichage de la consigne  "), rougeFoncé, platform::vbWhite, 6.75);
  boutonTexte(lblCmdModifTrait, QStringLiteral("  Modifier la longueur du trait  "), rougeFoncé, platform::vbWhite,
              6.75);
  boutonTexte(lblCmdModifEspG, QStringLiteral("   Modifier les espaces de gauche "), rougeFoncé, platform::vbWhite,
              6.75);
  boutonTexte(lblCmdModifEspD, QStringLiteral("   Modifier les espaces de droite  "), rougeFoncé, platform::vbWhite,
              6.75);
  imaInfoOptions.Move(4200, 390, 285, 285);
  boutonTexte(imaInfoOptions, QStringLiteral("?"), platform::vbYellow, platform::vbBlue, 8.25);

  txtExer.Move(3240, 1080, 6240, 4920);
  txtExer.setMultiLine(true);
  txtExer.setScrollBars(platform::TextBox::vbBoth);
  platform::setFont(txtExer, QStringLiteral("Courier New"), 6);
  txtExer.setVisible(false);

  picImprime.Move(7800, 6120, 1605, 990);
  boutonTexte(picImprime, QStringLiteral("Imprimer"), platform::vbYellow, platform::vbBlue, 12);
  imaPolPlus.Move(2760, 6300, 375, 375);
  boutonTexte(imaPolPlus, QStringLiteral("A+"), platform::vbYellow, platform::vbBlue, 8.25);
  imaPolMoins.Move(3240, 6300, 375, 375);
  boutonTexte(imaPolMoins, QStringLiteral("A-"), platform::vbYellow, platform::vbBlue, 8.25);
  imaInfoImp.Move(3990, 6300, 375, 375);
  boutonTexte(imaInfoImp, QStringLiteral("?"), platform::vbYellow, platform::vbBlue);
  // These stay hidden until a sheet is composed; lstTitres_Click and AffDocCréé show those that
  // suit the kind of exercise.
  for (platform::Control* c : std::initializer_list<platform::Control*>{&picImprime, &imaPolPlus, &imaPolMoins,
                                                                        &imaInfoImp})
    c->setVisible(false);
  imaRetour.Move(240, 6600, 1095, 375);
  boutonTexte(imaRetour, QStringLiteral("Retour"), platform::vbYellow, platform::vbBlue);
}

void ImprExer::relieÉvénements() {
  lblCmdFournis.Click = [this] { lblCmdFournis_Click(); };
  lblCmdCréés.Click = [this] { lblCmdCréés_Click(); };
  lstTemps.Click = [this] { lstTemps_Click(); };
  lstTitres.Click = [this] { lstTitres_Click(); };
  optOui.Click = [this] { optRègle_Click(true); };
  optNon.Click = [this] { optRègle_Click(false); };
  // MouseUp is used because Click does not tell which button was pressed, and left and right do
  // opposite things here. The pointer is captured by value, since the loop variable is gone when
  // the event comes.
  for (platform::Label* b : {&lblcmdConsigne, &lblCmdModifTrait, &lblCmdModifEspG, &lblCmdModifEspD})
    b->MouseUp = [this, b](int button, int, double, double) { option_MouseUp(*b, button); };
  imaPolPlus.Click = [this] { imaPol_Click(1); };
  imaPolMoins.Click = [this] { imaPol_Click(-1); };
  picImprime.Click = [this] { picImprime_Click(); };
  imaRetour.Click = [this] { Unload(); };
  imaInfoImp.Click = [] {
    platform::MsgBox(QStringLiteral("Vous pouvez modifier le document avant impression.\n\nMais n'oubliez pas de "
                                    "valider vos corrections avec ENTREE."),
                     platform::vbInformation);
  };
  imaInfoOptions.Click = [] {
    platform::MsgBox(QStringLiteral("Un click gauche sur l'un de ces 4 boutons modifie l'affichage du document.\n\n"
                                    "Un click droit sur le même bouton fait la modification contraire."),
                     platform::vbInformation);
  };
  // The lists are worked with the mouse only.
  for (platform::ListBox* l : {&lstTemps, &lstTitres}) {
    l->KeyDown = [](int& keyCode, int) { keyCode = 0; };
    l->KeyPress = [](int& keyAscii) { keyAscii = 0; };
  }
  bordures(fraOptionsImp, {&lblcmdConsigne, &lblCmdModifTrait, &lblCmdModifEspG, &lblCmdModifEspD, &imaInfoOptions});
  bordures(fraQuelleSorte, {&lblCmdFournis, &lblCmdCréés});
  // The border set here is taken off by Form_MouseMove, which goes through the same five labels; a
  // label added to one list must be added to the other.
  for (platform::Label* l : {&picImprime, &imaRetour, &imaPolPlus, &imaPolMoins, &imaInfoImp})
    l->MouseMove = [l](int, int, double, double) { l->setBorderStyle(1); };
}

void ImprExer::Form_Load() {
  common::AdapteEcran(*this, 1);
  options_ = {};
  for (const QString& t : kTemps)
    lstTemps.AddItem(t);
}

void ImprExer::Form_Activate() {
  fraQuelleSorte.Move((ScaleWidth() - fraQuelleSorte.Width()) / 2, (ScaleHeight() - fraQuelleSorte.Height()) / 2);
  // Once the titles frame is open, a later activation centres the first choice again but does not
  // bring it back.
  if (!fraTitres.Visible())
    fraQuelleSorte.setVisible(true);
}

void ImprExer::Form_MouseMove(int, int, double, double) {
  for (platform::Label* l : {&picImprime, &imaRetour, &imaPolPlus, &imaPolMoins, &imaInfoImp})
    l->setBorderStyle(0);
}

void ImprExer::lblCmdFournis_Click() {
  fraTitres.setVisible(true);
  lstTemps.setVisible(true);
  fraQuelleSorte.setVisible(false);
  sorteExer_ = 0;
}

void ImprExer::lblCmdCréés_Click() {
  const QStringList noms = exercicesDeLaClasse(module().CheminClasse());
  if (noms.isEmpty()) {
    platform::MsgBox(QStringLiteral("Aucun exercice n'a été créé."), platform::vbExclamation);
    return;
  }
  lstTemps.setVisible(false);
  fraTitres.setVisible(true);
  lstTitres.Clear();
  lstTitres.setVisible(true);
  for (const QString& n : noms)
    lstTitres.AddItem(n);
  sorteExer_ = 1;
  fraQuelleSorte.setVisible(false);
}

void ImprExer::lstTemps_Click() {
  if (lstTemps.ListIndex() < 0)
    return;
  Module& m = module();
  // The text is read before the list is cleared, as clearing takes the selected entry away.
  m.TempsChoisi = lstTemps.Text();
  lstTemps.setVisible(false);
  lstTemps.Clear();
  lstTitres.setVisible(true);
  try {
    const QStringList titres = ListeSéries(m.TempsChoisi);
    m.NbSéries = int16_t(titres.size());
    // The titles must keep the order of ListeSéries, because lstTitres_Click works out the series
    // number from the position in the list.
    for (const QString& t : titres)
      lstTitres.AddItem(t);
  } catch (const DonnéesIllisibles& e) {
    platform::MsgBox(e.message(), platform::vbExclamation);
  }
}

void ImprExer::lstTitres_Click() {
  const int i = lstTitres.ListIndex();
  if (i < 0)
    return;
  if (sorteExer_ == 1) {
    const auto ex = lisExercice(cheminExercice(module().CheminClasse(), lstTitres.Text()));
    if (!ex) {
      platform::MsgBox(QStringLiteral("L'exercice < ") + lstTitres.Text() +
                           QStringLiteral(" > est illisible : il ne peut pas être imprimé."),
                       platform::vbExclamation);
      return;
    }
    créé_ = *ex;
    AffDocCréé();
    picImprime.setVisible(true);
    // The options start two button widths from the left of "A-", 3240 + 2 * 375 = 3990 in the
    // design measures. That is the place of imaInfoImp, which this branch does not show.
    const double gauche = imaPolMoins.Left() + 2 * imaPolMoins.Width();
    fraOptionsImp.Move(gauche, imaPolMoins.Top(), picImprime.Left() - 200 * common::RapportX - gauche,
                       fraOptionsImp.Height());
    fraOptionsImp.setVisible(true);
    return;
  }
  Module& m = module();
  // List positions start at 0 and series numbers at 1: the first title loads series 1.
  m.NumSérie = int16_t(i + 1);
  titreSérie_ = lstTitres.Text();
  try {
    série_ = ChargeSérie(kPhrases, m.TempsChoisi, m.NumSérie);
  } catch (const DonnéesIllisibles& e) {
    platform::MsgBox(e.message(), platform::vbExclamation);
    return;
  }
  imprRègle_ = !série_.règles.isEmpty();
  fraRègle.setVisible(imprRègle_);
  if (imprRègle_)
    optOui.setValue(true);
  AffDocFournis();
  for (platform::Control* c : std::initializer_list<platform::Control*>{&picImprime, &imaInfoImp, &imaPolPlus,
                                                                        &imaPolMoins})
    c->setVisible(true);
}

void ImprExer::optRègle_Click(bool oui) {
  // A click from a button that is not on is ignored, so imprRègle_ follows the button that is
  // selected.
  if (!(oui ? optOui : optNon).Value())
    return;
  imprRègle_ = oui;
  AffDocFournis();
}

void ImprExer::option_MouseUp(platform::Label& bouton, int button) {
  const bool gauche = button == platform::vbLeftButton;
  const bool droit = button == platform::vbRightButton;
  if (&bouton == &lblcmdConsigne) {
    if (gauche || droit)
      options_.consigneCachée = gauche;
  } else if (&bouton == &lblCmdModifTrait) {
    // The line length stops at 0. The two column widths below have no such limit, since ligneCréée
    // turns a negative filling into none.
    options_.longTrait = std::max(0, options_.longTrait + (gauche ? 1 : droit ? -1 : 0));
  } else if (&bouton == &lblCmdModifEspG) {
    options_.espGauche += gauche ? 1 : droit ? -1 : 0;
  } else if (&bouton == &lblCmdModifEspD) {
    options_.espDroite += gauche ? 1 : droit ? -1 : 0;
  }
  AffDocCréé();
}

void ImprExer::imaPol_Click(double pas) {
  // One point a press, held between 4 and 24: at 4, "A-" changes nothing. This is the screen size
  // only, as ImprimeFiche sets its own font.
  txtExer.setFontSize(std::clamp(txtExer.FontSize() + pas, 4.0, 24.0));
}

void ImprExer::AffDocFournis() {
  montreFiche(FicheFournie(module().TempsChoisi, titreSérie_, série_, imprRègle_));
}

void ImprExer::AffDocCréé() {
  montreFiche(FicheCréée(créé_, options_));
  imaPolPlus.setVisible(true);
  imaPolMoins.setVisible(true);
}

void ImprExer::montreFiche(const QString& texte) {
  // The new sheet replaces the whole text, including anything typed by hand, so layout choices
  // belong before hand edits.
  txtExer.setText(texte);
  txtExer.setVisible(true);
}

void ImprExer::picImprime_Click() {
  if (txtExer.Text().isEmpty()) {
    platform::MsgBox(QStringLiteral("Aucun texte n'est à imprimer."), platform::vbExclamation,
                     QStringLiteral("ATTENTION"));
    return;
  }
  picImprime.setMousePointer(platform::vbHourglass);
  ImprimeFiche(LignesImprimées(txtExer.Text()));
  picImprime.setMousePointer(platform::vbDefault);
}

} // namespace present

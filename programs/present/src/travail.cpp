#include "travail.h"

#include "diagnostic.h"
#include "module.h"
#include "resultats.h"

#include "common/ecrans.h"
#include "common/leavebuttons.h"
#include "common/scaling.h"
#include "platform/appearance.h"
#include "platform/clock.h"
#include "platform/textcodec.h"
#include "platform/messagebox.h"

namespace present {
namespace {

using platform::QBColor;
using platform::RGB;
using platform::u;

constexpr common::SheetCell kCellAide{4830, 1230, 645, 795};
constexpr common::SheetCell kCellRetour{3270, 2520, 1800, 900};
constexpr common::SheetCell kCellVoirConj{6930, 6135, 945, 675};

const QColor kFond = RGB(0, 0, 128);
const QColor kJaune = RGB(255, 255, 0);
const QColor kSaumon = RGB(255, 224, 192);

void boutonCadre(platform::Label& l, double left) {
  l.Move(left, 1560, 1935, 855);
  l.setAlignment(platform::vbCenter);
  platform::setFont(l, QStringLiteral("Arial"), 36, true);
  l.setBackColor(RGB(128, 255, 128));
  l.setForeColor(RGB(0, 0, 255));
}

} // namespace

QString EnTête(const QString& temps, const QString& verbe) {
  if (temps == kTemps[2])
    return QStringLiteral("Verbe ") + verbe + (verbe.endsWith(QStringLiteral("sent")) ? QString() : u(" à l'imparfait"));
  return QStringLiteral("Verbe ") + verbe + QStringLiteral(" au ") + temps;
}

Travail::Travail() : platform::Form(QStringLiteral("Travail")) {
  setCaption(u("VAZIRUV - 3 - Travail de l'élève"));
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setControlBox(false);
  setBackColor(kFond);

  lblInf.Move(120, 120, 9375, 975);
  lblInf.setBackColor(RGB(0, 255, 255));
  lblInf.setForeColor(RGB(0, 0, 255));
  lblInf.setAlignment(platform::vbCenter);
  platform::setFont(lblInf, QStringLiteral("Times New Roman"), 28, true, true);

  fraPh.Move(0, 1200, 9495, 1695);
  fraPh.setBackColor(kJaune);
  lblMots(0).Move(120, 240);
  lblMots(0).setAutoSize(true);
  lblMots(0).setBackColor(kJaune);
  lblMots(0).setVisible(false);   // the empty anchor of the words
  platform::setFont(lblMots(0), QStringLiteral("Courier New"), 20, true);
  txtRép2.setForeColor(RGB(0, 0, 255));
  txtRép2.setBackColor(platform::colours::vbWhite);
  txtRép2.setBorderStyle(0);
  txtRép2.setLocked(true);
  platform::setFont(txtRép2, QStringLiteral("Courier New"), 20, true);

  lblMess.Move(120, 3000, 9375, 495);
  lblMess.setBackColor(RGB(0, 255, 0));
  lblMess.setAlignment(platform::vbCenter);
  platform::setFont(lblMess, QStringLiteral("Arial"), 12, true);

  lblConjug.Move(120, 3720, 3975, 2295);
  lblAide.Move(4320, 3720, 5175, 2295);
  lblAide.setAlignment(platform::vbCenter);
  for (platform::Label* l : {&lblConjug, &lblAide}) {
    l->setBackColor(kSaumon);
    l->setForeColor(RGB(0, 0, 255));
    platform::setFont(*l, QStringLiteral("Arial"), 10, true, true);
    l->setVisible(false);
  }

  picRetour.Move(240, 6120);
  picVoirConj.Move(2160, 6120);
  picAide.Move(4440, 6120);
  picAide.setVisible(false);
  for (const auto& bouton : {std::pair{&picRetour, kCellRetour}, std::pair{&picVoirConj, kCellVoirConj},
                             std::pair{&picAide, kCellAide}}) {
    platform::PictureBox* p = bouton.first;
    const common::SheetCell c = bouton.second;
    p->setBorderStyle(0);
    p->setBackColor(kFond);
    p->Paint = [p, c] { common::paintButtonCell(*p, c); };
  }
  lblVoir.Move(3180, 6240);
  lblVoir.setAutoSize(true);
  lblVoir.setCaption(QStringLiteral("Voir la conjugaison"));
  lblVoir.setBackColor(platform::colours::vbWhite);
  lblVoir.setVisible(false);

  lblInfo.Move(2400, 6720);
  lblInfo.setAutoSize(true);
  lblInfo.setForeColor(RGB(0, 255, 255));
  lblInfo.setBackColor(kFond);
  platform::setFont(lblInfo, QStringLiteral("Arial"), 8.25);

  lblJustes(0).Move(5760, 6360, 180, 255);
  lblJoués(0).Move(5760, 6600, 180, 255);
  for (platform::Label* l : {&lblJustes(0), &lblJoués(0)}) {
    l->setBackColor(platform::colours::vbWhite);
    l->setBorderStyle(1);
  }
  lblExplic.Move(5760, 6840, 3600, 255);
  lblExplic.setAutoSize(true);
  lblExplic.setForeColor(platform::colours::vbWhite);
  lblExplic.setBackColor(kFond);
  lblExplic.setAlignment(platform::vbCenter);
  platform::setFont(lblExplic, QStringLiteral("Times New Roman"), 8.25, false, true);

  fraBox.Move(720, 120, 5895, 2535);
  fraBox.setBackColor(RGB(0, 255, 0));
  fraBox.setForeColor(kJaune);
  platform::setFont(fraBox, QStringLiteral("Arial"), 12, true);
  fraBox.setVisible(false);
  lblBox.Move(120, 360, 5655, 1095);
  lblBox.setBackColor(RGB(192, 255, 192));
  lblBox.setForeColor(RGB(0, 0, 255));
  lblBox.setAlignment(platform::vbCenter);
  platform::setFont(lblBox, QStringLiteral("Arial"), 12, true);
  boutonCadre(lblCmdBoxOui, 720);
  boutonCadre(lblCmdBoxNon, 3240);

  txtRép2.KeyDown = [this](int& k, int s) { txtRép2_KeyDown(k, s); };
  txtRép2.KeyPress = [this](int& k) { txtRép2_KeyPress(k); };
  picAide.Click = [this] { picAide_Click(); };
  picVoirConj.Click = [this] { picVoirConj_Click(); };
  picRetour.Click = [this] { picRetour_Click(); };
  lblCmdBoxOui.Click = [this] { lblCmdBoxOui_Click(); };
  lblCmdBoxNon.Click = [this] { lblCmdBoxNon_Click(); };
  picAide.MouseMove = [this](int, int, double, double) { picAide.setBorderStyle(1); };
  picRetour.MouseMove = [this](int, int, double, double) { picRetour.setBorderStyle(1); };
  picVoirConj.MouseMove = [this](int, int, double, double) { lblVoir.setVisible(true); };
  for (platform::Label* l : {&lblCmdBoxOui, &lblCmdBoxNon})
    l->MouseMove = [l](int, int, double, double) { l->setForeColor(QBColor(12)); };
  fraBox.MouseMove = [this](int, int, double, double) {
    lblCmdBoxOui.setForeColor(QBColor(9));
    lblCmdBoxNon.setForeColor(QBColor(9));
  };
}

void Travail::Form_MouseMove(int, int, double, double) {
  picAide.setBorderStyle(0);
  picRetour.setBorderStyle(0);
  lblVoir.setVisible(false);
}

void Travail::Form_Activate() {
  if (commencé_)
    return;
  commencé_ = true;
  common::AdapteEcran(*this, 1);
  Module& m = module();
  m.RéponsesJustes = 0;
  platform::setFont(lblConjug, QStringLiteral("Arial"), 11 * common::RapportX, true, true);
  platform::setFont(lblAide, QStringLiteral("Arial"), 10 * common::RapportX, true, true);
  if (m.choix.SérieImposée != 0)
    m.NumSérie = m.choix.SérieImposée;
  try {
    // The program runs in its own folder, where its files are.
    série_ = ChargeSérie(kPhrases, m.TempsChoisi, m.NumSérie);
    if (série_.phrases.size() < kPhrasesSérie)
      throw DonnéesIllisibles(QStringLiteral("La série ") + m.TempsChoisi + QString::number(m.NumSérie) +
                              u(" du fichier « datatout.pre » a moins de 20 phrases.\n\n"
                                "L'exercice ne peut pas continuer."));
    for (const QString& l : série_.phrases.mid(0, kPhrasesSérie))
      LitPhrase(l, m.TempsChoisi);
  } catch (const DonnéesIllisibles& e) {
    arrêteSurErreur(e.message());
    return;
  }
  lblInfo.setCaption(m.NomElève() + QStringLiteral("  -  ") + m.TempsChoisi + QStringLiteral("   -   ") + m.TitreSérie);
  lblInfo.Move(100);
  picAide.setVisible(!série_.règles.isEmpty());
  for (int i = 1; i < kPhrasesSérie; ++i) {
    for (auto* rangée : {&lblJustes, &lblJoués}) {
      platform::Label& b = rangée->Load(i);
      b.Move((*rangée)(0).Left() + i * (*rangée)(0).Width(), (*rangée)(0).Top());
      b.setVisible(true);
    }
  }
  // The legend ends under the last box, as wide as its text.
  lblExplic.setCaption(QStringLiteral("Case verte = verbe juste     -     Case bleue = phrase faite"));
  lblExplic.Move(lblJoués(kPhrasesSérie - 1).Left() + lblJoués(kPhrasesSérie - 1).Width() - lblExplic.Width());
  NoPhrase_ = 1;
  Position_ = 1;
  AffichePhrase();
}

// The series cannot be played: said, then the results screen (nothing is
// scored or saved: the exercise counts as stopped).
void Travail::arrêteSurErreur(const QString& message) {
  platform::MsgBox(message, platform::vbExclamation, QStringLiteral("ERREUR"));
  Module& m = module();
  m.ExAbandonné = 1;
  m.FinTravail = 1;
  versRésultats();
}

void Travail::versRésultats() {
  Unload();
  common::ensuiteMontre<Résultats>();
}

void Travail::ChoisitPhrase() {
  const Module& m = module();
  if (m.estTestDeDépart() || m.choix.OrdreAléatoire == 0) {
    IndicePhrase_ = NoPhrase_;
    return;
  }
  do {
    IndicePhrase_ = int(platform::Random::Rnd() * kPhrasesSérie) + 1;
  } while (Tirées_[std::size_t(IndicePhrase_)]);
  Tirées_[std::size_t(IndicePhrase_)] = true;
}

void Travail::AffichePhrase() {
  const Module& m = module();
  ChoisitPhrase();
  ligne_ = LitPhrase(série_.phrases[IndicePhrase_ - 1], m.TempsChoisi);
  lblInf.setCaption(EnTête(m.TempsChoisi, ligne_.Verbe));
  const QStringList mots = DécoupeTexte(ligne_.Phrase);
  NbMots_ = int(mots.size());
  lblMots(0).setCaption(QString());
  for (int i = 1; i <= NbMots_; ++i) {
    platform::Label& mot = lblMots.Load(i);
    mot.setCaption(mots[i - 1]);
    const platform::Label& avant = lblMots(i - 1);
    double left = avant.Left() + avant.Width(), top = avant.Top();
    if (left + mot.Width() > fraPh.Width()) {
      left = lblMots(0).Left();
      top = avant.Top() + lblMots(0).Height();
    }
    mot.Move(left, top);
    if (mots[i - 1].contains(u'$')) {
      txtRép2.Move(left, top, mot.Width(), mot.Height());
      mot.setVisible(false);
    } else {
      // An empty word (nothing before the "$") takes no room.
      mot.setVisible(!mots[i - 1].isEmpty());
    }
  }
  txtRép2.setText(QString());
  txtRép2.setVisible(true);
  txtRép2.SetFocus();
  lblMess.setBackColor(QBColor(10));
  lblMess.setForeColor(QBColor(1));
  lblMess.setCaption(QStringLiteral("Ecris dans le CADRE BLANC les lettres qui manquent et presse ENTREE."));
  lblMess.setVisible(true);
}

void Travail::txtRép2_KeyDown(int& keyCode, int) {
  if (keyCode != kToucheCirconflexe)
    return;
  if (ToucheMorte_ == 0) {
    ToucheMorte_ = 1;
    return;
  }
  ToucheMorte_ = 0;
  platform::MsgBox(u("Pour écrire < ê >, il faut :\n\n- presser la touche < ^ > \n\n- attention, rien ne s'écrit "
                     "sur l'écran\n\n- ensuite, presse la touche < e >\n\n\n\nRecommence."),
                   platform::vbInformation);
}

void Travail::txtRép2_KeyPress(int& keyAscii) {
  const int k = keyAscii;
  keyAscii = 0;   // the program alone writes the box
  if (RôleCadre_ != 0 || !txtRép2.Enabled())
    return;
  lblAide.setVisible(false);
  lblConjug.setVisible(false);
  lblMess.setVisible(false);
  if (k == 8 || k == 9 || (k >= 42 && k <= 45))
    return;
  if (k == kToucheEntrée) {
    if (Position_ == ligne_.NbPositions)
      finDePhrase();
    else
      juge(QChar(char16_t(kToucheEntrée)));
    return;
  }
  if (k == 32) {
    juge(u' ');
    return;
  }
  if (k >= 97 && k <= 252) {
    ToucheMorte_ = 0;
    juge(platform::Chr(k).at(0));
    return;
  }
  montreCadre(2, QStringLiteral("Attention"), 12, QStringLiteral("\n\nTu as écrit une majuscule."),
              QStringLiteral("Fermer"), QString());
}

void Travail::juge(QChar touche) {
  if (touche != QChar(char16_t(kToucheEntrée)) && Position_ < ligne_.NbPositions &&
      ligne_.Réponse.at(Position_ - 1) == touche) {
    txtRép2.setText(txtRép2.Text() + touche);
    ++Position_;
    return;
  }
  Faute_ = 1;
  lblMess.setVisible(true);
  lblMess.setCaption(Diagnostic(ligne_.TabCodes.value(Position_ - 1), touche));
  lblMess.setBackColor(QBColor(12));
  lblMess.setForeColor(QBColor(14));
}

void Travail::finDePhrase() {
  Module& m = module();
  lblJoués(IndicePhrase_ - 1).setBackColor(QBColor(11));
  if (Faute_ == 0) {
    ++m.RéponsesJustes;
    lblJustes(IndicePhrase_ - 1).setBackColor(QBColor(10));
  } else if (m.estTestDeDépart() && IndicePhrase_ + 1 <= m.ProgrèsVazuriz().size()) {
    m.ProgrèsVazuriz()[IndicePhrase_] = u'B';
  }
  for (int i = 1; i <= NbMots_; ++i)
    lblMots.Unload(i);
  NbMots_ = 0;
  Faute_ = 0;
  Position_ = 1;
  ++NoPhrase_;
  if (NoPhrase_ > kPhrasesSérie) {
    txtRép2.setVisible(false);
    lblMess.setVisible(false);
    lblInf.setVisible(false);
    montreCadre(3, QStringLiteral("Fin d'exercice"), 10,
                QStringLiteral("\n\n") + m.TempsChoisi + u(" : tu as terminé l'exercice :") + m.TitreSérie + u'.',
                QStringLiteral("Suite"), QString());
    return;
  }
  AffichePhrase();
}

void Travail::picAide_Click() {
  if (RôleCadre_ != 0)
    return;
  QString texte;
  for (const QString& r : série_.règles)
    texte += r + u'\n';
  lblAide.setCaption(texte);
  lblAide.setVisible(true);
  Faute_ = 1;
  txtRép2.SetFocus();
}

void Travail::picVoirConj_Click() {
  if (RôleCadre_ != 0)
    return;
  QStringList formes;
  try {
    formes = LitConjugaison(module().TempsChoisi, ligne_.VerbeClé);
  } catch (const DonnéesIllisibles& e) {
    platform::MsgBox(e.message(), platform::vbExclamation);
    txtRép2.SetFocus();
    return;
  }
  QString texte = QStringLiteral("\n");
  for (const QString& f : formes)
    texte += QStringLiteral("  > ") + f + u'\n';
  lblConjug.setCaption(texte);
  lblConjug.setVisible(true);
  Faute_ = 1;
  txtRép2.SetFocus();
}

void Travail::picRetour_Click() {
  if (RôleCadre_ != 0)
    return;
  montreCadre(1, QStringLiteral("Arrêter ?"), 9, u("\n\nEs-tu sûr(e) de vouloir arrêter ?"), QStringLiteral("OUI"),
              QStringLiteral("NON"));
}

void Travail::montreCadre(int rôle, const QString& titre, int couleur, const QString& texte, const QString& oui,
                          const QString& non) {
  RôleCadre_ = rôle;
  fraBox.setCaption(titre);
  fraBox.setBackColor(QBColor(couleur));
  lblBox.setCaption(texte);
  lblCmdBoxOui.setCaption(oui);
  lblCmdBoxNon.setCaption(non);
  lblCmdBoxNon.setVisible(!non.isEmpty());
  // One button alone stands in the middle.
  lblCmdBoxOui.Move(non.isEmpty() ? (fraBox.Width() - lblCmdBoxOui.Width()) / 2 : lblCmdBoxNon.Left() - 2520);
  if (rôle == 1)
    fraBox.Move(0, lblExplic.Top() - fraBox.Height());
  else
    fraBox.Move((ScaleWidth() - fraBox.Width()) / 2, (lblExplic.Top() - fraBox.Height()) / 2);
  fraBox.setVisible(true);
  fraBox.ZOrder(0);
  BloqueCommandes(true);
}

void Travail::BloqueCommandes(bool bloque) {
  for (platform::Control* c : std::initializer_list<platform::Control*>{&picRetour, &picVoirConj, &picAide, &txtRép2})
    c->setEnabled(!bloque);
}

void Travail::lblCmdBoxOui_Click() {
  Module& m = module();
  switch (RôleCadre_) {
  case 1:
    m.ExAbandonné = 1;
    m.FinTravail = 1;
    versRésultats();
    return;
  case 2:
    lblCmdBoxNon_Click();
    return;
  case 3:
    versRésultats();
    return;
  default:
    return;
  }
}

void Travail::lblCmdBoxNon_Click() {
  if (RôleCadre_ != 1 && RôleCadre_ != 2)
    return;
  RôleCadre_ = 0;
  BloqueCommandes(false);
  fraBox.setVisible(false);
  if (txtRép2.Visible())
    txtRép2.SetFocus();
}

} // namespace present

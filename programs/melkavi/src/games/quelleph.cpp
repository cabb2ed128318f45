/*
 * Runs a game in which the pupil picks, against a countdown, the sentence that answers a question,
 * then types a word. lblSuite_Click opens a question, with enChoix_ true while sentences can be
 * picked. A wrong pick or Timer1_Timer stops the countdown and opens a box, and aprèsFermeture
 * brings sentences and countdown back; the late case also shuffles through rebat. The right pick
 * moves on to txtRép_KeyPress, whose box 6 makes ouiMessage record any fault and open the next
 * question.
 */
#include "quelleph.h"

#include "lexiquejeux.h"

#include "common/leavebuttons.h"
#include "common/scaling.h"
#include "platform/appearance.h"
#include "platform/clock.h"

#include <algorithm>
#include <cmath>

namespace melkavi {
namespace {

using platform::QBColor;

constexpr common::SheetCell kCelluleRevoir{8610, 4455, 645, 855};

struct Aspect {
  int fond, texte;
  const char* police;
  bool italique;
};
// One look per sentence, six in all, as ChargeJeu accepts at most 6 sentences. fond and texte are
// QBColor numbers; italique turns on bold as well.
constexpr Aspect kAspects[] = {{10, 1, "Arial", true},          {13, 0, "Times New Roman", false},
                               {9, 15, "MS Sans Serif", false}, {2, 14, "Courier New", true},
                               {8, 11, "Arial", false},         {4, 15, "MS Sans Serif", true}};

} // namespace

QuellePh::QuellePh()
    : CadreJeu(QStringLiteral("QuellePh"), QStringLiteral("Quelle phrase ?"),
               {{120, 6600}, {3600, 6120}, QPointF(7920, 6480), {2160, 6840}, 9840}, 5) {
  lblConsigne.Move(0, 0, 9615, 1215);
  lblConsigne.setBackColor(platform::RGB(0, 255, 255));

  lblPh(0).Move(0, 1320, 4095, 1455);
  lblPh(0).setBorderStyle(1);
  lblPh(0).setAlignment(platform::vbCenter);
  lblPh(0).setWordWrap(true);
  platform::setFont(lblPh(0), QStringLiteral("Arial"), 8.25);
  lblPh(0).setVisible(false);
  lblPh.Click = [this](int s) { lblPh_Click(s); };

  fraRép.Move(2040, 0, 5895, 1335);
  fraRép.setCaption(QStringLiteral(" "));
  fraRép.setBackColor(platform::RGB(128, 64, 64));
  fraRép.setForeColor(platform::RGB(255, 255, 0));
  fraRép.setVisible(false);
  picAide.Move(360, 360, 735, 615);
  picAide.setBackColor(platform::RGB(128, 64, 64));
  picAide.setBorderStyle(0);
  picAide.Paint = [this] { common::paintButtonCell(picAide, kCelluleRevoir); };
  picAide.Click = [this] {
    if (boîteAffichée())
      return;
    // Shows the right sentence again while the pupil types; it cannot be picked a second time,
    // since lblPh_Click needs enChoix_.
    lblPh(question().juste).setVisible(true);
    if (txtRép.Visible())
      txtRép.SetFocus();
  };
  txtRép.Move(1680, 240, 3735, 495);
  txtRép.setText(QStringLiteral(" "));
  txtRép.setAlignment(platform::vbCenter);
  platform::setFont(txtRép, QStringLiteral("Arial"), 15.75, true);
  txtRép.KeyPress = [this](int& k) { txtRép_KeyPress(k); };

  fraAide.Move(4800, 5880, 4695, 1335);
  fraAide.setCaption(QStringLiteral("AIDE"));
  fraAide.setBackColor(platform::RGB(0, 255, 0));
  platform::setFont(fraAide, QStringLiteral("Arial"), 9.75, true);
  fraAide.setVisible(false);
  picAide2.Move(120, 480, 735, 615);
  picAide2.setBackColor(platform::RGB(0, 255, 0));
  picAide2.setBorderStyle(0);
  picAide2.Paint = [this] { common::paintButtonCell(picAide2, kCelluleAide); };
  picAide2.Click = [this] {
    if (boîteAffichée())
      return;
    lblAide.setCaption(question().aide);
    lblAide.setVisible(true);
  };
  lblAide.Move(1080, 240, 3375, 735);
  lblAide.setCaption(QStringLiteral(" "));
  lblAide.setBackColor(platform::RGB(0, 255, 0));
  lblAide.setForeColor(Qt::black);
  lblAide.setAlignment(platform::vbCenter);
  lblAide.setWordWrap(true);
  platform::setFont(lblAide, QStringLiteral("Arial"), 9.75, true);
  lblAide.setVisible(false);
  for (auto [image, cadre] : {std::pair{&picAide, &fraRép}, std::pair{&picAide2, &fraAide}}) {
    // The pointer is copied under its own name: before C++20 a structured binding cannot be
    // captured directly, and a reference would dangle once the loop has ended.
    image->MouseMove = [image = image](int, int, double, double) { image->setBorderStyle(1); };
    cadre->MouseMove = [image = image](int, int, double, double) { image->setBorderStyle(0); };
  }

  Timer1.setEnabled(false);
  Timer1.Timer = [this] { Timer1_Timer(); };
  // The stop question and the information panel hold the countdown.
  picRetour.Click = [this] {
    if (!picRetour.Enabled() || boîteAffichée())
      return;
    arrêteDécompte();
    picRetour_Click();
  };
  picInfos.Click = [this] {
    if (!picInfos.Enabled() || boîteAffichée())
      return;
    arrêteDécompte();
    picInfos_Click();
    // No restart if the choice is over, a box is open or the window is no longer loaded;
    // aprèsFermeture restarts the countdown after a box.
    if (enChoix_ && !boîteAffichée() && isLoaded())
      Timer1.setEnabled(true);
  };
  lblCmdBoxNon.Click = [this] {
    if (!boîteAffichée())
      return;
    if (EtatBox == 4) {   // too late, and no wish to go on: the stop question
      fermeBoîte();
      lblRetour_Click();
    } else {
      lblCmdBoxNon_Click();
    }
  };
}

// Reads the number of questions, one number of sentences for all of them, the questions, and last
// the delay. juste counts from 0, so with 4 sentences it runs from 0 to 3. A number out of range
// refuses the block, as does having no question left.
bool QuellePh::ChargeJeu(platform::TextFile& bloc) {
  const int n = bloc.readInteger();
  NbPhrases = bloc.readInteger16();
  if (n < 1 || n > 40 || NbPhrases < 1 || NbPhrases > 6)
    return false;
  std::vector<Question> lues;
  QStringList mots;
  for (int q = 0; q < n; ++q) {
    Question question;
    question.mot = bloc.readItem();
    question.question = bloc.readLine();
    question.juste = bloc.readInteger16();
    question.aide = bloc.readLine();
    if (question.juste < 0 || question.juste >= NbPhrases)
      return false;
    for (int s = 0; s < NbPhrases; ++s) {
      question.phrases << bloc.readItem();
      question.tailles << bloc.readInteger16();
    }
    mots << question.phrases;
    lues.push_back(question);
  }
  Délai = int16_t(std::clamp(bloc.readNumber(), 0.0, double(kDélaiMax)));
  // A question one of whose sentences the lexicon lacks is passed over.
  const QHash<QString, QString> exemples = exemplesDuLexique(mots);
  Questions.clear();
  for (Question& question : lues) {
    if (!std::all_of(question.phrases.begin(), question.phrases.end(),
                     [&exemples](const QString& m) { return exemples.contains(m); }))
      continue;
    // Until here phrases held lexicon words; each now becomes its example sentence, in the same
    // order, so juste and tailles still match.
    for (QString& m : question.phrases)
      m = exemples.value(m);
    Questions.push_back(question);
  }
  return !Questions.empty();
}

void QuellePh::construit() {
  NoQuestion = NbLettres = FauteMot = 0;
  // The help frame stands on the bottom line: scaled, it may pass it.
  fraAide.setTop(std::min(fraAide.Top(), ScaleHeight() - fraAide.Height()));
  // Kept now because label 0 is both the model and a sentence: rebat may move it to a lower place,
  // and its Top would no longer be that of the first row.
  HautPhrases = std::round(lblPh(0).Top());
  lblConsigne.setCaption(QStringLiteral("\nJe vais te présenter") + platform::numberText(NbPhrases).prepend(u' ') +
                         QString::fromUtf8(" phrases.\nTu devras cliquer sur celle qui répondra à la question posée.\n"
                                           "Mais attention, si tu attends trop, les phrases vont changer de place."));
  for (int s = 0; s < NbPhrases; ++s) {
    if (s > 0)
      lblPh.Load(s);
    place(s, s);
    lblPh(s).setVisible(false);
  }
  Timer1.setInterval(Délai);
  Timer1.setEnabled(false);
}

// Places run in two columns, even numbers left and odd right, on row p / 2. Place 3 is thus on the
// right of the second row, one label height below HautPhrases.
void QuellePh::place(int s, int p) {
  const platform::Label& modèle = lblPh(0);
  lblPh(s).Move(p % 2 == 0 ? 0 : lblConsigne.Width() - modèle.Width(), HautPhrases + (p / 2) * modèle.Height());
}

void QuellePh::montrePhrases(bool visibles) {
  for (int s = 0; s < NbPhrases; ++s)
    lblPh(s).setVisible(visibles);
}

// Opens the current question, the first time and from ouiMessage for the next ones. Labels keep
// the places, and Délai the length, that earlier shuffles gave them.
void QuellePh::lblSuite_Click() {
  const Question& q = question();
  picSuite.setVisible(false);
  fraAide.setVisible(q.aide != QString::fromUtf8("pas d'aide"));
  lblAide.setVisible(false);
  lblConsigne.setBackColor(QBColor(1));
  lblConsigne.setForeColor(QBColor(11));
  lblConsigne.setCaption(u'\n' + q.question);
  for (int s = 0; s < NbPhrases; ++s) {
    platform::Label& l = lblPh(s);
    l.setCaption(q.phrases.value(s));
    if (s < int(std::size(kAspects))) {
      const Aspect& a = kAspects[s];
      l.setBackColor(QBColor(a.fond));
      l.setForeColor(QBColor(a.texte));
      l.setFontName(QString::fromLatin1(a.police));
      l.setFontItalic(a.italique);
      l.setFontBold(a.italique);
    }
    l.setFontSize(q.tailles.value(s) * common::RapportX);
    l.setVisible(true);
  }
  enChoix_ = true;
  Timer1.setEnabled(true);
  picRetour.setEnabled(false);
}

// A wrong pick is not recorded, and the sentences come back unshuffled once box 2 is closed:
// enChoix_ stays true, which is what makes aprèsFermeture show them.
void QuellePh::lblPh_Click(int s) {
  if (boîteAffichée() || !enChoix_ || s >= NbPhrases)
    return;
  montrePhrases(false);
  if (s == question().juste) {
    enChoix_ = false;
    arrêteDécompte();
    picRetour.setEnabled(true);
    lblConsigne.setVisible(false);
    fraAide.setVisible(false);
    fraRép.setCaption(QString::fromUtf8("Récris ce mot et presse ENTREE."));
    fraRép.setVisible(true);
    txtRép.setText(QString());
    txtRép.SetFocus();
    return;
  }
  arrêteDécompte();
  message(2, QStringLiteral("Attention"),
          QString::fromUtf8("Mauvais choix\nClique sur < Revoir > pour revoir les phrases."), 12,
          QStringLiteral("Revoir"));
}

void QuellePh::Timer1_Timer() {
  // Stopped first, or the timer could fire again behind the box.
  arrêteDécompte();
  montrePhrases(false);
  montreBoîte({4, QString::fromUtf8("Trop tard. Veux-tu recommencer ?"),
               QString::fromUtf8("Tu as trop attendu.\nClique sur < OUI > pour faire réapparaître les phrases.\n"
                                 "Clique sur < NON > pour abandonner."),
               12, QStringLiteral("OUI"), true, false, true});
}

// Gives each sentence a random place of its own by drawing until a free one turns up; there are as
// many places as sentences, so one is left for each. The delay then grows: 8000 becomes 9000,
// unless kDélaiMax is lower.
void QuellePh::rebat() {
  std::vector<bool> prises(std::size_t(NbPhrases), false);
  for (int s = 0; s < NbPhrases; ++s) {
    int p;
    do {
      p = int(platform::Random::Rnd() * NbPhrases);
    } while (prises[std::size_t(p)]);
    prises[std::size_t(p)] = true;
    place(s, p);
  }
  Délai = int16_t(std::min(Délai + 1000, kDélaiMax));
  Timer1.setInterval(Délai);
}

void QuellePh::txtRép_KeyPress(int& KeyAscii) {
  if (boîteAffichée()) {
    KeyAscii = 0;
    return;
  }
  const QString& mot = question().mot;
  switch (KeyAscii) {
  case 8:
    NbLettres = int16_t(std::max(0, NbLettres - 1));
    return;
  case 13:
    KeyAscii = 0;
    // Box 6 moves on and box 3 marks a fault, both in ouiMessage. The comparison is exact,
    // capitals included; only outer spaces are trimmed.
    if (txtRép.Text().trimmed() == mot)
      message(6, QStringLiteral("Exact"), QStringLiteral("C'est le bon mot."), 10, QStringLiteral("Suite"), false);
    else
      message(3, QStringLiteral("Erreur"), QStringLiteral("Ce n'est pas le bon mot."), 12);
    return;
  // The characters ! , . ; ? and ^ are dropped without being judged as wrong letters.
  case 33: case 44: case 46: case 59: case 63: case 94:
    KeyAscii = 0;
    return;
  default:
    break;
  }
  if (lettreTapée(KeyAscii, mot, NbLettres) == Lettre::Fausse)
    message(3, QStringLiteral("Erreur"), QStringLiteral("Ce n'est pas la bonne lettre."), 12);
}

void QuellePh::ouiMessage(int16_t étatBoîte) {
  switch (étatBoîte) {
  case 3:
    // Only noted here; the word is recorded once, at box 6, however many errors were made.
    FauteMot = 1;
    fermeBoîte();
    return;
  case 4:
    fermeBoîte();
    rebat();
    return;
  case 6: {
    fermeBoîte();
    NbLettres = 0;
    lblAide.setCaption(QString());
    // Must come before NoQuestion moves on, or the fault would go to the next question's word.
    if (FauteMot == 1)
      état().noteFaute(question().mot);
    ++NoQuestion;
    AfficheScore();
    if (NoQuestion < int(Questions.size())) {
      fraRép.setVisible(false);
      txtRép.setText(QString());
      lblConsigne.setCaption(QString());
      lblConsigne.setVisible(true);
      FauteMot = 0;
      lblSuite_Click();
      return;
    }
    lblConsigne.setVisible(false);
    fraRép.setVisible(false);
    message(5, QString::fromUtf8("Terminé "), QString::fromUtf8("Tu as trouvé les mots."), 4,
            QStringLiteral("Suite"), false);
    return;
  }
  default:
    fermeBoîte();
  }
}

// Resumes the stage the box broke into: the choice, with sentences and countdown, or the typing,
// with the focus.
void QuellePh::aprèsFermeture() {
  if (enChoix_) {
    montrePhrases(true);
    Timer1.setEnabled(true);
  } else if (txtRép.Visible()) {
    txtRép.setEnabled(true);
    txtRép.SetFocus();
  }
}

} // namespace melkavi

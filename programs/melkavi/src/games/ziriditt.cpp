/*
 * Asks riddles one by one and judges the word clicked in the list. The turn passes between two
 * handlers: lblSuite_Click shows riddle NbTrouvés and sets énoncéAffiché_, and lstMots_Click
 * clears it on a right answer, moves NbTrouvés on and brings "Suite" back. The same counter
 * indexes the three parallel lists and serves as the score. When it reaches NbZiridittes, the next
 * "Suite" opens the closing box, whose answer goes to ouiMessage.
 */
#include "ziriditt.h"

#include "common/scaling.h"
#include "platform/appearance.h"

namespace melkavi {
namespace {

using platform::QBColor;

// The blank before "?", "!", ":" and ";" made unbreakable, so that a riddle
// cut at the box's edge never leaves its mark alone on the next line.
QString marquesAttachées(QString texte) {
  // Each pattern is a space and a mark, so marque[1] is the mark itself; "Qui suis-je ?" keeps its
  // length and only the space changes.
  for (const char* marque : {" ?", " !", " :", " ;"})
    texte.replace(QLatin1String(marque), QChar(0xA0) + QLatin1Char(marque[1]));
  return texte;
}

constexpr int kZiridittesMax = 40;

} // namespace

Ziriditt::Ziriditt()
    : CadreJeu(QStringLiteral("Ziriditt"), QStringLiteral("Devinettes"),
               {{0, 6360}, {3600, 6120}, QPointF(7200, 6360), {2160, 6840}, 9840}, 2) {
  lblConsigne.Move(0, 0, 9615, 1455);
  lblConsigne.setCaption(QStringLiteral(" "));
  lblConsigne.setBackColor(QBColor(11));
  lblConsigne.setForeColor(Qt::black);
  platform::setFont(lblConsigne, QStringLiteral("Arial"), 14.25, true);

  lstMots.Move(0, 1440, 9615, 2910);
  lstMots.setBackColor(QBColor(14));
  lstMots.setColumns(4);
  lstMots.setEnabled(false);
  platform::setFont(lstMots, QStringLiteral("Arial"), 12, true);
  lstMots.Click = [this] { lstMots_Click(); };
  // Zeroed keys never reach the list, so the choice cannot be moved or made from the keyboard,
  // only by a click.
  lstMots.KeyDown = [](int& k, int) { k = 0; };
  lstMots.KeyPress = [](int& k) { k = 0; };

  lblCom.Move(0, 4440, 9615, 975);
  lblCom.setCaption(QStringLiteral(" "));
  lblCom.setBackColor(QBColor(15));
  lblCom.setForeColor(QBColor(12));
  lblCom.setAlignment(platform::vbCenter);
  lblCom.setWordWrap(true);
  platform::setFont(lblCom, QStringLiteral("Arial"), 14.25, true, true);
  lblCom.setVisible(false);

  picAide.Move(5400, 6120, 1095, 375);
  picAide.setBackColor(QBColor(1));
  picAide.setBorderStyle(0);
  picAide.setVisible(false);
  picAide.Paint = [this] { common::paintButtonCell(picAide, kCelluleAideJeu); };
  picAide.Click = [this] { picAide_Click(); };
  picAide.MouseMove = [this](int, int, double, double) { picAide.setBorderStyle(1); };
}

bool Ziriditt::ChargeJeu(platform::TextFile& bloc) {
  const Etat& e = état();
  const int16_t n = bloc.readInteger16();
  if (n < 1 || n > kZiridittesMax)
    return false;
  RéponsesZiridittes.clear();
  ÉnoncésZiridittes.clear();
  ExplicationsZiridittes.clear();
  for (int i = 0; i < n; ++i) {
    RéponsesZiridittes << bloc.readItem();
    ÉnoncésZiridittes << bloc.readLine();
    ExplicationsZiridittes << bloc.readLine();
    // A riddle whose answer is not in the list cannot be solved.
    if (!e.MotsModule.contains(RéponsesZiridittes.back()) || ExplicationsZiridittes.back().isEmpty())
      return false;
  }
  return true;
}

void Ziriditt::construit() {
  const Etat& e = état();
  NbTrouvés = 0;
  énoncéAffiché_ = false;
  lblConsigne.setCaption(QString::fromUtf8("\nJe vais te poser des devinettes.\n\nTu choisiras la réponse dans la liste "
                                           "jaune."));
  // The leading blank is only a margin; lstMots_Click trims it off before comparing.
  for (const QString& mot : e.MotsModule)
    lstMots.AddItem(u' ' + mot);
  // The two cuts add up: at a ratio of 1, a size of 12 becomes 10 for 30 to 34 words and 8 from 35
  // on.
  if (e.MotsModule.size() >= 30)
    lstMots.setFontSize(lstMots.FontSize() - 2 * common::RapportX);
  if (e.MotsModule.size() > 34)
    lstMots.setFontSize(lstMots.FontSize() - 2 * common::RapportX);
  placeAideJeu(picAide);
}

void Ziriditt::Form_MouseMove(int button, int shift, double x, double y) {
  CadreJeu::Form_MouseMove(button, shift, x, y);
  picAide.setBorderStyle(0);
}

void Ziriditt::lblSuite_Click() {
  // NbTrouvés already points at the next riddle, since the right answer moved it on.
  if (NbTrouvés != NbZiridittes()) {
    lstMots.setEnabled(true);
    lblConsigne.setCaption(u'\n' + marquesAttachées(ÉnoncésZiridittes[NbTrouvés]));
    picSuite.setVisible(false);
    picAide.setVisible(false);
    lblCom.setVisible(false);
    énoncéAffiché_ = true;
    return;
  }
  lstMots.setEnabled(false);   // no riddle left to answer
  lblCom.setVisible(false);     // read already; the box would cut it in two
  message(2, QStringLiteral("Bravo"), QString::fromUtf8("Tu as terminé cet exercice."), 4, QStringLiteral("suite"),
          false);
}

void Ziriditt::lstMots_Click() {
  if (!lstMots.Enabled() || lstMots.ListIndex() < 0 || boîteAffichée())
    return;
  const QString choisi = lstMots.Text().trimmed();
  // The text is read first, as clearing the selection loses it. Should the reset raise a click of
  // its own, the test for a negative index above ends it.
  lstMots.setListIndex(-1);   // so that the same word clicked again is judged again
  // Until "Suite" shows the next riddle, no click is judged against it.
  if (!énoncéAffiché_ || NbTrouvés >= NbZiridittes())
    return;
  if (choisi != RéponsesZiridittes[NbTrouvés]) {
    picAide.setVisible(true);
    return;
  }
  QString explication = ExplicationsZiridittes[NbTrouvés];
  // The explanation now follows "En effet, " in mid-sentence, so its capital goes; picAide_Click
  // shows it alone and leaves it as it is.
  explication[0] = explication[0].toLower();
  lblCom.setCaption(QStringLiteral("\nEn effet, ") + explication);
  lblCom.setBackColor(QBColor(1));
  lblCom.setForeColor(QBColor(10));
  lblCom.setVisible(true);
  picSuite.setVisible(true);
  // The help picture goes because NbTrouvés is about to move on, and a click on it would then show
  // the explanation of a riddle not yet asked.
  picAide.setVisible(false);
  énoncéAffiché_ = false;
  ++NbTrouvés;
  AfficheScore();
}

void Ziriditt::picAide_Click() {
  if (!picAide.Enabled() || boîteAffichée() || NbTrouvés >= NbZiridittes())
    return;
  lblCom.setCaption(u'\n' + ExplicationsZiridittes[NbTrouvés]);
  // Help and right answer share this label, so each sets both colours again whenever it writes
  // there.
  lblCom.setBackColor(QBColor(15));
  lblCom.setForeColor(QBColor(12));
  lblCom.setVisible(true);
}

void Ziriditt::ouiMessage(int16_t état) {
  // State 2 is the closing box opened by lblSuite_Click; after any other box the exercise goes on.
  if (état == 2)
    termine(Fin::Suite);
  else
    fermeBoîte();
}

} // namespace melkavi

/*
 * Runs a mental arithmetic exercise from one line of text, along one of two paths chosen by
 * prépare. A given list goes through prépareListe and then répondListe, which serves both the free
 * choice of a row and the random order. A template goes through prépareModèle, tireOpération and
 * répondModèle, with tirage_ holding a value on that path. Each answer arrives by Enter in a text
 * box; a right one moves on or calls finit, a wrong one leaves the same operation open and raises
 * NbErreursOp. IndexOp counts rows from 0 in the free choice but operations from 1 in the random
 * order.
 */
#include "calcment.h"

#include "lignes.h"

#include "common/routines.h"

#include "platform/appearance.h"
#include "platform/clock.h"
#include "platform/files.h"

#include <cmath>

namespace revision {
namespace {

using platform::QBColor;

constexpr int kEntrée = 13, kEffacement = 8;
constexpr int kRougeClair = 12, kMagentaClair = 13;

const QString kFin = QString::fromUtf8("\nTu as trouvé tous les résultats.\n\nClique ICI pour continuer.");

void police(platform::Control& c, double taille = 12) {
  platform::setFont(c, QStringLiteral("Arial"), taille, true);
}

} // namespace

CalcMent::CalcMent()
    : Joueur(QStringLiteral("CalcMent"), QStringLiteral("Calcul Mental"), QString::fromUtf8("lblAppréci"),
             QStringLiteral("Arrêter?")) {
  lblConsigne.Move(120, 0, 9495, 1815);
  lblScore.Move(8310, 5640, 1200, 900);
  platform::setFont(lblScore, QStringLiteral("Arial"), 8.25, true);
  imaStop.Move(240, 5280, 480, 480);
  imaNon.Move(3600, 2520, 2175, 2895);

  lstOp.Move(0, 2040, 3375, 2000);
  lstOp.setBackColor(platform::RGB(0, 255, 0));
  lstOp.setMultiSelect(2);
  txtRép.Move(3480, 2040, 2415, 400);
  lstRép.Move(6000, 2040, 3375, 2000);
  lblOp.setAutoSize(true);
  lblOp.setAlignment(platform::vbCenter);
  lblOp.setBackColor(platform::RGB(0, 255, 0));
  police(lblOp, 18);
  txtRépAléa.Move(3480, 2040, 2415, 450);
  txtRépAléa.setAlignment(platform::vbCenter);
  for (platform::Control* c : std::initializer_list<platform::Control*>{&lstOp, &txtRép, &lstRép, &txtRépAléa}) {
    police(*c);
    c->setVisible(false);
  }
  for (platform::TextBox* t : {&txtRép, &txtRépAléa})
    t->setBackColor(platform::RGB(255, 255, 0));
  lblOp.setVisible(false);
  police(picBidon);   // the lists' font, whose rows it measures
  picBidon.setVisible(false);

  lblAppréciation.Move(1560, 5400, 6135, 1335);
  police(lblAppréciation);

  fraTyp2.Move(0, 0, 6735, 2055);
  fraTyp2.setBackColor(platform::RGB(255, 192, 192));
  police(fraTyp2);
  fraTyp2.setVisible(false);
  lblOpTyp2.Move(120, 360, 6495, 495);
  lblOpTyp2.setAlignment(platform::vbCenter);
  lblOpTyp2.setBackColor(platform::RGB(255, 255, 0));
  lblOpTyp2.setForeColor(platform::RGB(0, 0, 255));
  police(lblOpTyp2, 20.25);
  txtRépTyp2.Move(120, 1080, 6495, 600);
  txtRépTyp2.setAlignment(platform::vbCenter);
  txtRépTyp2.setBackColor(platform::RGB(128, 255, 128));
  police(txtRépTyp2, 20.25);

  lstOp.Click = [this] { lstOp_Click(); };
  // Typed characters are dropped in the list, and KeyUp below lets through the two vertical arrows
  // alone.
  lstOp.KeyPress = [](int& k) { k = 0; };
  lstOp.KeyUp = [](int& code, int) {
    if (code != platform::vbKeyUp && code != platform::vbKeyDown)
      code = 0;
  };
  txtRép.KeyPress = [this](int& k) { txtRép_KeyPress(k); };
  txtRépAléa.KeyPress = [this](int& k) { txtRépAléa_KeyPress(k); };
  txtRépTyp2.KeyPress = [this](int& k) { txtRépTyp2_KeyPress(k); };
}

// Signs gain blanks around them and characters without a case here are dropped: "3.5*2" becomes "
// 3,5 x 2". The result is for display, since its "x", ":" and comma differ from the stored form.
QString CalcMent::texteOpération(const QString& stockée) {
  QString t = QStringLiteral("  ");
  for (const QChar c : stockée) {
    if (c.isDigit() && c.unicode() < 128)
      t += c;
    else if (c == u'+') t += QStringLiteral(" + ");
    else if (c == u'-') t += QStringLiteral(" - ");
    else if (c == u'*') t += QStringLiteral(" x ");
    else if (c == u'/') t += QStringLiteral(" : ");
    else if (c == u'.') t += u',';
    else if (c == u'(') t += QStringLiteral(" ( ");
    else if (c == u')') t += QStringLiteral(" ) ");
  }
  return t;
}

void CalcMent::prépare(const QString& ligne) {
  // The generator is seeded and the counters cleared before the branches below, because both the
  // template and the random order draw their first operation while being prepared.
  platform::Random::Randomize();
  NbErreursOp = NbOps = NbOpsTrouvées = NbOpsFaites = 0;
  if (ligne.contains(u'#'))
    prépareModèle(ligne);
  else
    prépareListe(ligne);
  // Comes after the preparation, so a line refused with LigneInvalide leaves no heading on the
  // sheet.
  ajouteFiche(QStringLiteral("6 Calcul mental des opérations suivantes :") + kLivre +
              QStringLiteral("2     ") + kLivre);
}

void CalcMent::prépareListe(const QString& ligne) {
  const LigneExercice5 l = LigneExercice5::lis(ligne);
  // A list without operations, or a presentation the editor never writes,
  // cannot be played.
  if (l.opérations.isEmpty() || (l.aléatoire != 0 && l.aléatoire != 1))
    throw LigneInvalide();
  NbOps = int(l.opérations.size());
  Présentation = l.aléatoire;
  // Both lists begin with an empty entry so that operation i sits at index i, from 1 to NbOps;
  // OpDéjàPosée has NbOps + 1 entries for the same reason.
  OpsDonnées = RésultOps = QStringList{QString()};
  for (const LigneExercice5::Opération& o : l.opérations) {
    OpsDonnées << o.opération;
    RésultOps << o.résultat;
  }
  OpDéjàPosée = QList<bool>(NbOps + 1, false);
  if (Présentation == 0) {
    lblConsigne.setCaption(QString::fromUtf8(
        "\nLa liste verte contient des opérations à faire de tête.\n"
        "Clique sur une des opérations et tu écriras son résultat dans la fenêtre jaune qui va apparaître.\n"
        "Tu valideras ce résultat en pressant ENTREE."));
    for (int i = 1; i <= NbOps; ++i) {
      lstOp.AddItem(texteOpération(OpsDonnées[i]));
      // A blank row per operation gives répondListe a row to overwrite, at the same index as in
      // lstOp.
      lstRép.AddItem(QStringLiteral(" "));
    }
    HauteurLigne = std::round(picBidon.TextHeight(QStringLiteral("123")));
    dimensionneListes();
    // The measure may be smaller than the list's own rows: a row more
    // than the list shows would be cut and the answer box not level with it.
    while (!lstOp.LinesFit() && lstOp.Top() + lstOp.Height() < imaStop.Top()) {
      // Growth also ends when the list reaches imaStop, even if rows still do not fit: from top
      // 2040 to 5280 there is room for a height of about 3240.
      HauteurLigne += 15;
      dimensionneListes();
    }
    lstOp.setVisible(true);
    return;
  }
  lblConsigne.setCaption(QString::fromUtf8(
      "\nDans la fenêtre verte vont s'afficher des opérations à faire de tête.\n"
      "Ecris la réponse dans la fenêtre jaune.\n\n"
      "Tu valideras ce résultat en pressant ENTREE."));
  lblOp.setTop(lstOp.Top());
  lblOp.setVisible(true);
  txtRépAléa.setWidth(txtRép.Width());
  txtRépAléa.setVisible(true);
  // From here on OpsDonnées holds display texts, ready for lblOp; the list presentation keeps the
  // stored ones.
  for (int i = 1; i <= NbOps; ++i)
    OpsDonnées[i] = texteOpération(OpsDonnées[i]);
  opérationSuivante();
  txtRépAléa.SetFocus();
}

// Half a row is added to the rows themselves: 5 operations at 240 give 120 + 1200 = 1320.
// HauteurLigne must be set first, and choisit relies on the same value to place the answer box.
void CalcMent::dimensionneListes() {
  lstOp.setHeight(HauteurLigne / 2 + NbOps * HauteurLigne);
  lstRép.setHeight(lstOp.Height());
  txtRép.setHeight(HauteurLigne);
}

// Needs at least one operation not yet shown, otherwise the search runs past NbOps; répondListe
// therefore calls it only while some remain to be found.
void CalcMent::opérationSuivante() {
  // The k-th operation not yet shown, k drawn among those left: every one
  // left is as likely as in a draw repeated until it finds one.
  int reste = int(std::count(OpDéjàPosée.begin() + 1, OpDéjàPosée.end(), false));
  // With operations 1, 3 and 4 left and a draw of 0.5, k is int(1.5) = 1, so the search passes 1,
  // skips 2 and stops at 3. The min keeps k in range should the product round up to reste.
  int k = std::min(int(platform::Random::Rnd() * float(reste)), reste - 1);
  int i = 1;
  for (; i <= NbOps; ++i)
    if (!OpDéjàPosée[i] && k-- == 0)
      break;
  IndexOp = i;
  lblOp.setCaption(QStringLiteral("   ") + OpsDonnées[i] + QStringLiteral("   "));
  // lblOp sizes itself to its caption, so its width and height are read only after the new caption
  // is set.
  lblOp.setLeft((lblConsigne.Width() - lblOp.Width()) / 2);
  txtRépAléa.setLeft((lblConsigne.Width() - txtRépAléa.Width()) / 2);
  txtRépAléa.setTop(lblOp.Top() + 2 * lblOp.Height());
  OpDéjàPosée[i] = true;
}

void CalcMent::lstOp_Click() { choisit(lstOp.ListIndex()); }

void CalcMent::choisit(int index) {
  if (index < 0 || Fini())
    return;
  // répondListe empties the row of an operation once it is solved, so an empty row can't be
  // answered again.
  if (lstOp.List(index).isEmpty()) {
    txtRép.setVisible(false);
    return;
  }
  lblAppréciation.setVisible(false);
  txtRép.setVisible(true);
  lstRép.setVisible(true);
  IndexOp = index;
  // Puts the box level with the chosen row: row 2 at 240 per row gives 2040 + 480 = 2520.
  txtRép.setTop(lstOp.Top() + HauteurLigne * IndexOp);
  TexteOpChoisie = lstOp.List(index);
  txtRép.SetFocus();
}

void CalcMent::txtRép_KeyPress(int& KeyAscii) {
  if (KeyAscii == '.')
    KeyAscii = ',';
  if (KeyAscii != kEntrée)
    return;
  KeyAscii = 0;
  // IndexOp is a row counted from 0 here, while RésultOps counts from 1.
  répondListe(txtRép, RésultOps.value(IndexOp + 1));
}

void CalcMent::txtRépAléa_KeyPress(int& KeyAscii) {
  if (KeyAscii == '.')
    KeyAscii = ',';
  if (KeyAscii != kEntrée)
    return;
  KeyAscii = 0;
  // No shift here: opérationSuivante already stores an index counted from 1.
  répondListe(txtRépAléa, RésultOps.value(IndexOp));
}

// Shows the answer from the third error since the last right answer onwards. It must run after the
// ordinary error message is set, as it replaces that text.
void CalcMent::soucis(const QString& réponse) {
  if (NbErreursOp < 3)
    return;
  lblAppréciation.setCaption(QStringLiteral("\nTu as bien des soucis !!!\nLa réponse est : ") + réponse);
  lblAppréciation.setBackColor(QBColor(kMagentaClair));
  lblAppréciation.setVisible(true);
}

// Judges an answer for both presentations of a given list. R is the stored result, E the box that
// was typed in; a blank answer counts neither as right nor as wrong.
void CalcMent::répondListe(platform::TextBox& E, const QString& R) {
  if (Fini())
    return;
  const QString réponse = E.Text().trimmed();
  if (réponse.isEmpty())
    return;
  const QString lue = avecPoint(réponse);
  E.setText(lue);
  const bool enListe = Présentation == 0;
  // Values are compared, not texts, and with no tolerance, unlike in répondModèle.
  if (nombre(lue) != nombre(R)) {
    lblAppréciation.setVisible(false);
    // The box is hidden during montreNon because imaNon lies in the same column; it must be
    // visible again before it takes the focus.
    E.setVisible(false);
    montreNon(0.8f);
    E.setVisible(true);
    E.SetFocus();
    lblAppréciation.setCaption(QStringLiteral("\n\nTu as fait une erreur de calcul."));
    lblAppréciation.setVisible(true);
    faux(enListe ? QStringLiteral("4        ") + TexteOpChoisie + QStringLiteral(" = ") + lue +
                       QStringLiteral(" : faux") + kLivre
                 : u'4' + QString(20, u' ') + lue + QStringLiteral(" : faux") + kLivre);
    ++NbErreursOp;
    soucis(R);
    return;
  }
  QString W = lue;   // the answer as written on the sheet, with its comma
  if (const int point = int(W.indexOf(u'.')); point >= 0)
    W[point] = u',';
  juste(enListe ? QStringLiteral("3        ") + TexteOpChoisie + QStringLiteral(" = ") + W +
                      QStringLiteral(" : juste") + kLivre
                : u'3' + QString(20, u' ') + W + QStringLiteral(" : juste") + kLivre);
  E.setText(QString());
  if (enListe) {
    lstRép.setList(IndexOp, W);
    lstOp.setList(IndexOp, QString());
    E.setVisible(false);
  }
  lblAppréciation.setVisible(false);
  // Undoes the colour that soucis may have set, so the next ordinary error message does not
  // inherit it.
  lblAppréciation.setBackColor(QBColor(kRougeClair));
  NbErreursOp = 0;
  // A solved row is emptied and a random operation is shown once, so no operation is counted
  // twice.
  if (++NbOpsTrouvées == NbOps) {
    finit();
    return;
  }
  if (!enListe)
    opérationSuivante();
}

void CalcMent::finit() {
  // prépareModèle does not set Présentation, so tirage_ has to be tested as well to recognise a
  // template.
  if (tirage_ || Présentation == 1) {
    lblOp.setVisible(false);
    txtRépAléa.setVisible(false);
    fraTyp2.setVisible(false);
  } else {
    lstOp.setVisible(false);
  }
  if (tirage_ || Présentation == 0)
    imaStop.setVisible(false);
  termine(kFin);
}

// ---- the template arrangement --------------------------------------------------

void CalcMent::prépareModèle(const QString& ligne) {
  // Keeps everything from the third field on, then drops the last character: the line must end
  // with one character that is not part of the template.
  QString t = ligne.section(kLivre, 2);
  t.chop(1);
  tirage_.emplace(ModèleCalcul::lis(t));
  fraTyp2.setTop(lblConsigne.Top() + lblConsigne.Height() + 200);
  // Centres the panel under the instructions: 120 + (9495 - 6735) / 2 = 1500.
  fraTyp2.setLeft(lblConsigne.Left() + (lblConsigne.Width() - fraTyp2.Width()) / 2);
  fraTyp2.setVisible(true);
  lblConsigne.setCaption(QString::fromUtf8(
      "\nDans la fenêtre jaune vont s'afficher des opérations à faire de tête.\n"
      "Ecris la réponse dans la fenêtre verte.\n\n"
      "Tu valideras ce résultat en pressant ENTREE."));
  fraTyp2.setCaption(QStringLiteral("Il y a ") + platform::numberText(tirage_->modèle().NbOpsModèle) +
                     QString::fromUtf8(" opérations à faire."));
  tireOpération();
  txtRépTyp2.SetFocus();
}

void CalcMent::tireOpération() {
  // The number of operations already solved is handed to the draw. The result stays in opération_
  // until répondModèle accepts an answer, so retries are judged against the same value.
  opération_ = tirage_->tire(NbOpsFaites);
  lblOpTyp2.setCaption(opération_.texte);
  lblAppréciation.setVisible(false);
}

void CalcMent::txtRépTyp2_KeyPress(int& KeyAscii) {
  if (KeyAscii == '.')
    KeyAscii = ',';
  // The point has already become a comma, so this test covers both keys; other characters are
  // swallowed.
  const bool tapée = (KeyAscii >= '0' && KeyAscii <= '9') || KeyAscii == kEffacement ||
                     KeyAscii == ',' || KeyAscii == '-';
  if (KeyAscii == kEntrée) {
    KeyAscii = 0;
    répondModèle();
  } else if (!tapée) {
    KeyAscii = 0;
  }
}

void CalcMent::répondModèle() {
  if (Fini())
    return;
  const QString réponse = txtRépTyp2.Text().trimmed();
  if (réponse.isEmpty())
    return;
  const float x = float(nombre(avecPoint(réponse)));
  const float attendu = opération_.résultat;
  // The tolerance absorbs float rounding and short decimals: for 2.333333, an answer of 2,3333
  // passes but 2,333 does not.
  if (std::fabs(x - attendu) < 0.0001f) {
    // The sheet gets the expected value, not the typed one, which may differ within the tolerance.
    juste(QStringLiteral("3      ") + lblOpTyp2.Caption() + QStringLiteral(" = ") + texteSimple(attendu) +
          QStringLiteral(" : juste") + kLivre);
    txtRépTyp2.setText(QString());
    NbErreursOp = 0;
    ++NbOpsFaites;
    fraTyp2.setCaption(QStringLiteral("Il y a ") + platform::numberText(tirage_->modèle().NbOpsModèle) +
                       QString::fromUtf8(" opérations à faire. Tu en as fait ") +
                       platform::numberText(NbOpsFaites) + u'.');
    if (NbOpsFaites < tirage_->modèle().NbOpsModèle)
      tireOpération();
    else
      finit();
    return;
  }
  // The panel stays visible during montreNon, so the picture is centred just below it.
  imaNon.setTop(fraTyp2.Top() + fraTyp2.Height());
  imaNon.setLeft(fraTyp2.Left() + (fraTyp2.Width() - imaNon.Width()) / 2);
  faux(QStringLiteral("4       ") + lblOpTyp2.Caption() + QStringLiteral(" = ") + texteSimple(x) +
       QStringLiteral(" : faux") + kLivre);
  montreNon(0.8f);
  ++NbErreursOp;
  // Blanks are trimmed first so that a missing leading zero can be seen at the start: ".5" is
  // shown as "0,5" and "-.5" as "-0,5".
  QString résultat = texteSimple(attendu).trimmed();
  if (résultat.startsWith(u'.'))
    résultat.prepend(u'0');
  else if (résultat.startsWith(QStringLiteral("-.")))
    résultat.insert(1, u'0');
  soucis(résultat.replace(u'.', u','));
}

} // namespace revision

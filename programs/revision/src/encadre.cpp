/*
 * Plays the exercise where the pupil types a number or a word lying strictly between two bounds.
 * prépare turns the stored line into a list of brackets, AfficheEncadrement shows the one at
 * NoEncadrement or ends the exercise after the last, and Enter sends the answer to répondNombre or
 * répondMot. A right answer moves on through suivant, which resets the faults and shows the next
 * bracket. A word in the right range that is not the teacher's own answer is also looked up in the
 * lexicon, and RésultatLexique brings the verdict back: 0 accepts it, 1 waits for another Enter, 2
 * moves on without counting it right.
 */
#include "encadre.h"

#include "lignes.h"
#include "routines.h"

#include "common/lexique.h"
#include "common/routines.h"

#include "platform/appearance.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/path.h"
#include "platform/textcodec.h"

#include <cmath>

namespace revision {
namespace {

using platform::QBColor;

// QBColor numbers for the finished instruction under the mouse, a wrong answer, and the answer
// given at the third fault on a number.
constexpr int kCyanClair = 11, kRougeClair = 12, kMagentaClair = 13;
// The frame of a text box, above and below its text, in twips.
constexpr double kCadre = 90;

// Words are ordered by their codes in the files' character set.
bool avant(const QString& a, const QString& b) { return platform::toCp1252(a) < platform::toCp1252(b); }

// A number as the system writes it, with a decimal comma.
QString texteNombre(double x) {
  // The missing zero is added while the separator is still a point, since the tests look for one:
  // ".5" becomes "0.5" then "0,5", and "-.5" becomes "-0,5".
  QString t = platform::numberText(x).trimmed();
  if (t.startsWith(u'.'))
    t.prepend(u'0');
  else if (t.startsWith(QStringLiteral("-.")))
    t.insert(1, u'0');
  return t.replace(u'.', u',');
}

// The headword to propose when the lower bound is the last of its part.
QString proposéParDéfaut(const QString& minimum) {
  // The three bounds belong to the letters c, i and p, which close the first three parts of the
  // lexicon; the word returned opens the next letter. Any other bound stands for itself, and the
  // riddle is then looked for just after it.
  if (minimum == QStringLiteral("cyclone"))
    return QStringLiteral("daigner");
  if (minimum == QStringLiteral("ivresse"))
    return QStringLiteral("jadis");
  if (minimum == QStringLiteral("pyramide"))
    return QStringLiteral("quai");
  return minimum;
}

} // namespace

// Returns 1 when one of the first three characters has a code above 122, that of "z", as accented
// small letters do. "élan" gives 1, "forêt" gives 0 because its accent is on the fourth letter.
int16_t TesteAccents(const QString& mot) {
  for (const QChar c : mot.left(3))
    if (platform::Asc(QString(c)) > 122)
      return 1;
  return 0;
}

RechercheLexique ChercheLexique(const QString& tapé, const QString& minimum, const QString& possible,
                                const QString& dossier) {
  RechercheLexique r;
  // The part is chosen by the initial of the teacher's answer, not of the typed word. An empty
  // answer gives a null character, below "a", and an accented initial lies beyond "z": both end as
  // a failure.
  const QChar p = possible.isEmpty() ? QChar() : possible.at(0);
  if (p < u'a' || p > u'z') {
    r.échec = true;
    return r;
  }
  // The parts run a to c, d to i, j to p and q to z, so "lac" is looked for in part 3.
  const int partie = p <= u'c' ? 1 : p <= u'i' ? 2 : p <= u'p' ? 3 : 4;
  const QString nom = common::lexique::nomFichier(partie);
  QList<common::lexique::Entrée> entrées;
  try {
    entrées = common::lexique::litFichier(dossier.isEmpty() ? nom : platform::joinPath(dossier, nom));
  } catch (const std::exception&) {
    r.échec = true;
    return r;
  }
  // The comparison is exact, accents included, so the typed word must come here as the pupil wrote
  // it and not folded.
  for (const common::lexique::Entrée& e : entrées)
    if (e.mot == tapé) {
      r.connu = true;
      return r;
    }
  // The first headword beyond the lower bound; a headword with an accent
  // among its first three letters counts as "aa".
  QString proposé = proposéParDéfaut(minimum);
  // Takes the first match in file order. Accented letters have codes above "z", so after the bound
  // "balle" the headword "bêche" would count as beyond it; as "aa" it is passed over.
  for (const common::lexique::Entrée& e : entrées) {
    const QString tête = TesteAccents(e.mot) ? QStringLiteral("aa") : e.mot;
    if (avant(minimum, tête)) {
      proposé = tête;
      break;
    }
  }
  for (qsizetype i = 0; i < entrées.size(); ++i) {
    if (entrées[i].mot != proposé)
      continue;
    // The riddle is the definition of the entry that follows.
    if (i + 1 >= entrées.size()) {
      r.échec = true;
      return r;
    }
    // The text is cut at its first colon: "lac:étendue d'eau" gives the word "lac" and the
    // definition "étendue d'eau". Blanks around the word are kept, which is why ChercheDansLexique
    // trims before comparing.
    const QString& d = entrées[i + 1].définition;
    const qsizetype deuxPoints = d.indexOf(u':');
    if (deuxPoints < 0) {
      r.échec = true;
      return r;
    }
    r.trouvée = true;
    r.mot = d.left(deuxPoints);
    r.définition = d.mid(deuxPoints + 1);
    return r;
  }
  return r;
}

Encadre::Encadre()
    : Joueur(QStringLiteral("Encadre"), QStringLiteral("Encadrement"), QString::fromUtf8("lblAppréci"),
             QStringLiteral("Arrêter?")) {
  lblConsigne.Move(120, 120, 9135, 2055);
  const auto boîte = [](platform::TextBox& t) {
    t.Move(0, 2640, 1000, 555);
    platform::setFont(t, QStringLiteral("Courier New"), 20.25, true);
  };
  // The bounds stand in text boxes only to line up with the answer; locked, they cannot be altered
  // by the pupil.
  for (platform::TextBox* t : {&txtMin, &txtMax}) {
    boîte(*t);
    t->setLocked(true);
    t->setBackColor(QBColor(10));
  }
  boîte(txtRép);
  txtRép.setAlignment(platform::vbCenter);
  txtRép.KeyPress = [this](int& k) { txtRép_KeyPress(k); };
  platform::setFont(picBidon, QStringLiteral("Courier New"), 20.25, true);
  // Never shown: it serves to measure a character in the boxes' font.
  picBidon.setVisible(false);
  lblAppréciation.Move(1920, 3600, 5775, 1455);
  platform::setFont(lblAppréciation, QStringLiteral("Arial"), 12, true);
  // The stop question may have closed the form, so the focus goes back to the answer box only if
  // both are still there.
  imaStop.Click = [this] {
    imaStop_Click();
    if (isLoaded() && txtRép.Visible())
      txtRép.SetFocus();
  };
  // A second click on the finished instruction does nothing.
  lblConsigne.Click = [this, fin = lblConsigne.Click] {
    // The handler already in place is captured before being replaced, then called only at the end
    // of the exercise, so a click on the instruction during play does nothing either.
    if (!Fini() || !isLoaded())
      return;
    fin();
  };
}

void Encadre::Form_MouseMove(int, int, double, double) {
  if (Fini())
    lblConsigne.setBackColor(QBColor(kCyanClair));
}

void Encadre::Form_MouseUp(int, int, double, double) { imaStop.setBorderStyle(0); }

void Encadre::prépare(const QString& ligne) {
  const LigneExercice8 l = LigneExercice8::lis(ligne);
  // An empty list would equal the count of brackets at once, and the exercise would end without a
  // question.
  if (l.séries.isEmpty())
    throw LigneInvalide();
  TypeEncadrement = l.typeEncadrement;
  encadrements_.clear();
  // Words are compared by character codes, where every unaccented capital comes before the small
  // letters, so bounds and answer are put in small letters once here.
  for (const LigneExercice8::Encadrement& s : l.séries)
    encadrements_ << Encadrement{s.minimum.toLower(), s.maximum.toLower(), s.possible.toLower()};
  NoEncadrement = FautesEncadrement = EtatInconnu = 0;
  if (TypeEncadrement == 0 || TypeEncadrement == 1)
    ajouteFiche(QString::fromUtf8(TypeEncadrement == 0 ? "6 Trouver un nombre compris entre : "
                                                       : "6 Trouver un mot compris entre : ") +
                kLivre + QStringLiteral("2   ") + kLivre);
  AfficheEncadrement();
}

void Encadre::AfficheEncadrement() {
  // Past this test the index is valid. After the last bracket it equals the size, and the Fini()
  // test in txtRép_KeyPress keeps answers from using it.
  if (NoEncadrement == encadrements_.size()) {
    imaStop.setVisible(false);
    termine(QStringLiteral("\n\nClique ICI pour continuer."));
    return;
  }
  const Encadrement& e = encadrements_[NoEncadrement];
  const bool nombres = TypeEncadrement != 1;
  TexteEncadrement = e.minimum + QStringLiteral(" et ") + e.maximum;
  lblConsigne.setCaption(QStringLiteral("\nDans la fenêtre blanche, écris un ") +
                         (nombres ? QStringLiteral("nombre") : QStringLiteral("mot")) +
                         QStringLiteral(" compris entre :\n\n") + e.minimum + QStringLiteral(" et ") + e.maximum +
                         QStringLiteral(" .\n\nTu valideras ta réponse en pressant ENTREE."));
  // Measured in the boxes' font as the screen scaled it, with room for
  // their frame.
  picBidon.setFontSize(txtRép.FontSize());
  const double h = picBidon.TextHeight(QStringLiteral("A")) + kCadre, w = picBidon.TextWidth(QStringLiteral("A"));
  const int numériques = TypeEncadrement == 0 ? 4 : 0;
  // The total width in characters: each bound plus 1, 16 for the answer, and 2 more per bound for
  // the "<" signs between numbers. For 12 and 20 that is 2 + 2 + 18 + 4 = 26, the sum of boxes of
  // 5, 16 and 5. One character's width is enough because Courier New is a fixed-pitch font.
  const double n = e.minimum.size() + e.maximum.size() + 18 + numériques;
  txtMin.setLeft(std::floor(Width() - n * w) / 2);
  txtMin.setHeight(h);
  txtMin.setWidth((e.minimum.size() + 1 + (numériques ? 2 : 0)) * w);
  txtMin.setText(numériques ? e.minimum + QStringLiteral(" <") : e.minimum);
  txtRép.setHeight(h);
  // The boxes are chained from left to right, each needing the place and width of the one before,
  // so these must be set first.
  txtRép.setLeft(txtMin.Left() + txtMin.Width());
  txtRép.setWidth(16 * w);
  txtRép.setText(QString());
  txtMax.setHeight(h);
  txtMax.setWidth((e.maximum.size() + 1 + (numériques ? 2 : 0)) * w);
  txtMax.setLeft(txtRép.Left() + txtRép.Width());
  txtMax.setText(numériques ? QStringLiteral("< ") + e.maximum : e.maximum);
  // The exchange about unknown words starts afresh with each bracket.
  EtatInconnu = 0;
  txtRép.SetFocus();
}

void Encadre::txtRép_KeyPress(int& KeyAscii) {
  refuseLivre(KeyAscii);
  if (KeyAscii != 13)
    return;
  KeyAscii = 0;
  const QString tapé = txtRép.Text().trimmed();
  txtRép.setText(tapé);
  // An empty answer is ignored without a fault, and nothing is judged once the exercise has ended.
  if (tapé.isEmpty() || Fini())
    return;
  lblAppréciation.setVisible(false);
  if (TypeEncadrement == 0)
    répondNombre(tapé);
  else if (TypeEncadrement == 1)
    répondMot(tapé);
}

void Encadre::compteJuste(const QString& pièce) {
  juste(pièce);
  suivant();
}

// May end the exercise, so callers return straight after it.
void Encadre::suivant() {
  ++NoEncadrement;
  FautesEncadrement = 0;
  AfficheEncadrement();
}

void Encadre::compteFaux(const QString& pièce) {
  faux(pièce);
  common::attente(0.1f);
  // Counted before the callers test for the third fault, so their test includes the present one.
  ++FautesEncadrement;
}

void Encadre::apprécie(int couleur, const QString& texte) {
  lblAppréciation.setBackColor(QBColor(couleur));
  lblAppréciation.setCaption(texte);
  lblAppréciation.setVisible(true);
}

void Encadre::répondNombre(const QString& tapé) {
  const Encadrement& e = encadrements_[NoEncadrement];
  const double x = nombre(tapé), bas = nombre(e.minimum), haut = nombre(e.maximum);
  const QString a = texteNombre(x);
  const QString fin = TexteEncadrement + QStringLiteral(" >>> ") + a;
  // A bound copied as the answer is noted on the sheet but is no fault. Between 12 and 20, typing
  // 20 is refused here, 15 is right and 25 counts as a fault.
  if (x == bas || x == haut) {
    platform::MsgBox(QString::fromUtf8("N'écris pas un des nombres fournis."), platform::vbExclamation,
                     QStringLiteral("ATTENTION"));
    ajouteFiche(u'4' + QString(9, u' ') + fin + QStringLiteral(" : borne interdite") + kLivre);
    txtRép.setText(QString());
    return;
  }
  if (bas < x && x < haut) {
    compteJuste(u'3' + QString(10, u' ') + fin + QStringLiteral(" : juste") + kLivre);
    return;
  }
  compteFaux(u'4' + QString(10, u' ') + fin + QStringLiteral(" : faux") + kLivre);
  // The answer appears at the third fault exactly, and the bracket stays until a right number is
  // typed; a fourth wrong one brings back the red message.
  if (FautesEncadrement == 3)
    apprécie(kMagentaClair, QStringLiteral("\nJe te fournis une réponse possible : \n\n") + e.possible +
                                QStringLiteral(".\nEcris-la."));
  else
    apprécie(kRougeClair, QStringLiteral("\nHélas! Ce nombre ne convient pas."));
}

void Encadre::répondMot(const QString& tapé) {
  const Encadrement& e = encadrements_[NoEncadrement];
  const QString fin = TexteEncadrement + QStringLiteral(" >>> ") + tapé;
  if (tapé == e.minimum || tapé == e.maximum) {
    platform::MsgBox(QString::fromUtf8("N'écris pas un des mots fournis."), platform::vbExclamation,
                     QStringLiteral("ATTENTION"));
    ajouteFiche(u'4' + QString(13, u' ') + fin + QStringLiteral(" : borne interdite") + kLivre);
    txtRép.setText(QString());
    return;
  }
  const QString f = SansAccents(tapé);
  // Both bounds are excluded and accents are folded first: between "lac" and "loup", "livre"
  // passes, since "li" comes after "la" and before "lo".
  if (!avant(e.minimum, f) || !avant(f, e.maximum)) {
    compteFaux(u'4' + QString(15, u' ') + fin + QStringLiteral(" : faux") + kLivre);
    // Unlike the numbers, the third fault gives the answer in a message and moves to the next
    // bracket.
    if (FautesEncadrement < 3) {
      apprécie(kRougeClair, QStringLiteral("\nHélas! Ce mot ne convient pas."));
      return;
    }
    platform::MsgBox(QStringLiteral("\nJe te fournis une réponse possible : \n") + e.possible + u'.');
    suivant();
    return;
  }
  // The teacher's answer is accepted before the length test and the lexicon, so it may be short or
  // missing from the lexicon.
  if (f == e.possible) {
    compteJuste(u'3' + QString(10, u' ') + fin + QStringLiteral(" : accepté") + kLivre);
    return;
  }
  if (f.size() < 3) {
    platform::MsgBox(QStringLiteral("Ecris un mot d'au moins 3 lettres."), platform::vbInformation);
    return;
  }
  // Must be reset before each search: ChercheDansLexique sets it only to hold the word back or
  // move on, and leaving it at 0 means the word is accepted.
  RésultatLexique = 0;
  ChercheDansLexique(tapé);
  if (RésultatLexique == 1)
    return;
  if (RésultatLexique == 2) {
    suivant();
    return;
  }
  compteJuste(u'3' + QString(14, u' ') + fin + QStringLiteral(" : accepté") + kLivre);
}

void Encadre::ChercheDansLexique(const QString& tapé) {
  const Encadrement& e = encadrements_[NoEncadrement];
  const RechercheLexique r = ChercheLexique(tapé, e.minimum, e.possible);
  if (r.échec) {
    // The word is then accepted as right.
    platform::MsgBox(QStringLiteral("Impossible de gérer cette proposition"), platform::vbCritical);
    return;
  }
  // Three cases accept the word: it is in the lexicon, there is no riddle to offer, or the pupil
  // was already told it would be accepted and has pressed Enter again.
  if (r.connu || !r.trouvée || EtatInconnu == 2)
    return;
  const QString inconnu = u'4' + QString(20, u' ') + tapé;
  // The second unknown word on the same bracket. The result 1 keeps the message on screen, and
  // EtatInconnu 2 lets the next Enter through the test above, where the word is counted right.
  if (EtatInconnu == 1) {
    lblConsigne.setCaption(QString::fromUtf8("\nCe mot m'est toujours inconnu. J'en suis désolé.\n\n"
                                             "Tu aurais pu choisir <") +
                           r.mot + QString::fromUtf8(" >.\n\nMais j'accepte ta réponse. Presse ENTREE."));
    ajouteFiche(inconnu + QString::fromUtf8(" : mot inconnu mais accepté") + kLivre);
    RésultatLexique = 1;
    EtatInconnu = 2;
    return;
  }
  // The first unknown word brings a riddle, unless its solution is the upper bound, which
  // répondMot would refuse as an answer. The instruction is overwritten here and comes back with
  // the next bracket.
  if (r.mot.trimmed() != e.maximum.trimmed()) {
    lblConsigne.setCaption(QString::fromUtf8("\nLe mot que tu as écrit m'est inconnu. J'en suis désolé.\n\n"
                                             "Je te propose de trouver le mot dont la définition est :\n\n") +
                           r.définition);
    RésultatLexique = 1;
    EtatInconnu = 1;
    ajouteFiche(inconnu + QStringLiteral(" : mot inconnu") + kLivre);
    return;
  }
  platform::MsgBox(QStringLiteral("Je te fournis une réponse possible :\n\n") + e.possible,
                   platform::vbInformation);
  // The riddle being of no use, the teacher's answer is shown instead and the caller goes to the
  // next bracket, with neither a fault nor a right answer counted.
  RésultatLexique = 2;
  EtatInconnu = 0;
  ajouteFiche(inconnu + QString::fromUtf8(" : mot inconnu mais accepté ") + kLivre);
}

} // namespace revision

/*
 * Draws a number by level, writing its digits and its French words side by side, and supplies the
 * near words, wrong words and difficulty steps of the games. TirageNombre picks a routine by
 * Niveau; the routine draws groups from the left and joins them in an Écrit, and a number that
 * breaks a rule is drawn again. The group fields are scratch space shared by the routines, so a
 * group is copied out before the next is drawn over it. Callers need the order TirageNombre,
 * MetTirets, then a cutting method, as in nouveauNombre.
 */
#include "tiragelettres.h"

#include "platform/files.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace daribolt {
namespace {

QStringList mots(std::initializer_list<const char*> l) {
  QStringList r;
  for (const char* m : l)
    r << QString::fromUtf8(m);
  return r;
}

// Each row begins with its word.
const std::initializer_list<const char*> kVoisins[] = {
    {"un", "dix", "cent", "mille", "zéro", "million"},
    {"deux", "vingt", "douze", "zéro", "cent", "un"},
    {"trois", "treize", "trente", "cent", "un", "mille"},
    {"quatre", "quatorze", "quarante", "un", "quinze", "douze"},
    {"cinq", "quinze", "cinquante", "zéro", "un", "cent"},
    {"six", "seize", "soixante", "un", "zéro", "douze"},
    {"sept", "soixante", "six", "zéro", "un", "cent"},
    {"huit", "quatre", "quarante", "zéro", "cent", "mille"},
    {"neuf", "quatre", "mille", "zéro", "vingt", "quinze"},
    {"dix", "un", "cent", "mille", "zéro", "million"},
    {"onze", "un", "dix", "cent", "mille", "million"},
    {"douze", "un", "dix", "vingt", "cent", "deux"},
    {"treize", "cent", "trente", "zéro", "trois", "un"},
    {"quatorze", "un", "dix", "zéro", "quatre", "quarante"},
    {"quinze", "cent", "cinq", "cinquante", "un", "zéro"},
    {"seize", "six", "soixante", "zéro", "cent", "un"},
    {"vingt", "deux", "douze", "zéro", "dix", "cent"},
    {"trente", "trois", "treize", "zéro", "un", "cinquante"},
    {"quarante", "quatre", "quatorze", "un", "zéro", "vingt"},
    {"cinquante", "cinq", "quinze", "zéro", "un", "soixante"},
    {"soixante", "six", "seize", "zéro", "un", "vingt"},
    {"cent", "un", "dix", "mille", "zéro", "million"},
    {"mille", "un", "cent", "dix", "million", "milliard"},
    {"million", "un", "cent", "dix", "mille", "milliard"},
    {"milliard", "un", "cent", "dix", "mille", "million"},
    {"millions", "un", "cent", "dix", "mille", "milliards"},
    {"milliards", "un", "cent", "dix", "mille", "millions"},
};

const QStringList& autresMots() {
  static const QStringList l = mots({"douze", "trente", "mille", "zéro", "quatre"});
  return l;
}

// The words of one family but the word itself.
QStringList sauf(const QString& mot, std::initializer_list<const char*> famille) {
  QStringList l = mots(famille);
  l.removeAll(mot);
  return l;
}

// Each word of the trimmed words with a blank appended, with the separator
// (blank or hyphen) that closes it and that separator's 1-based place.
template <class F>
void chaqueMot(const QString& lettres, F&& f) {
  // The appended blank closes the last word, so nothing is left over after the loop: "vingt-trois"
  // gives "vingt" with a hyphen at place 6, then "trois" with a blank at place 12. Empty text
  // still yields one empty word.
  const QString t = lettres.trimmed() + u' ';
  qsizetype début = 0;
  for (qsizetype i = 0; i < t.size(); ++i)
    if (t[i] == u' ' || t[i] == u'-') {
      f(t.mid(début, i - début), t[i], int(i + 1));
      début = i + 1;
    }
}

} // namespace

void TirageLettres::TirageUnité() {
  ChiffreUnité = int16_t(tireChiffreUnité());
  MotUnité = ChiffreUnité == 0 ? QString() : mots_.TabUnités[ChiffreUnité];
}

void TirageLettres::EcritDeuxChiffres() {
  for (;;) {
    ValDeuxChiffres = 0;
    MotsDeuxChiffres.clear();
    ChiffreUnité = 0;
    MotUnité.clear();
    // A tens digit of 0 skips both branches and leaves the units at 0 too, so the result is 0 or
    // at least 10.
    const int t = tire(2) == 1 ? 1 + tire(9) : 0;
    // The tens 1, 7 and 9 run on into the teens (71 is soixante et onze), so their units come from
    // a plain draw instead of TirageUnité.
    if (t == 1 || t == 7 || t == 9) {
      const int u = tire(10);
      ValDeuxChiffres = int16_t(10 * t + u);
      MotsDeuxChiffres = motsDizaines(mots_, t, u, false);
    } else if (t != 0) {
      TirageUnité();
      ValDeuxChiffres = int16_t(10 * t + ChiffreUnité);
      MotsDeuxChiffres = motsDizaines(mots_, t, ChiffreUnité, SansPluriel != 0);
      // Cleared once the tens have used it. The other paths leave it set, so EcritTroisChiffres
      // can still pass it to motsTranche for a group such as 200.
      SansPluriel = 0;
    }
    // Under the controlled progression the last two digits are never 00.
    if (ProgressionContrôlée == 1 && MotsDeuxChiffres.isEmpty())
      continue;
    return;
  }
}

void TirageLettres::EcritTroisChiffres() {
  const int k = Niveau == 3 ? 4 : Niveau == 4 ? 5 : 3;
  // No hundreds at the milliards level.
  const int h = Niveau == 6 ? 0 : tire(k) == 1 ? 1 + tire(9) : 0;
  EcritDeuxChiffres();
  ValTranche = int16_t(100 * h + ValDeuxChiffres);
  ChiffresTranche = QString::number(ValTranche);
  MotsTranche = motsTranche(mots_, h, MotsDeuxChiffres, ValDeuxChiffres, SansPluriel != 0);
  // The flag belongs to one group: in EcritMilliers the group after "mille" must get its plural
  // marks back.
  SansPluriel = 0;
}

TirageLettres::Écrit TirageLettres::EcritQuatreChiffres() {
  // A thousand is "mille" alone: a 0 drawn becomes 1 without a word.
  TirageUnité();
  // Copied before EcritTroisChiffres, which overwrites ChiffreUnité and MotUnité. A 0 followed by
  // 45 ends as "1 045".
  Écrit e{QString::number(ChiffreUnité == 0 ? 1 : ChiffreUnité), MotUnité + QStringLiteral(" mille ")};
  EcritTroisChiffres();
  e.chiffres += u' ' + ChiffresTranche.rightJustified(3, u'0');
  e.mots += MotsTranche;
  return e;
}

TirageLettres::Écrit TirageLettres::EcritMilliers() {
  Écrit e;
  // Cent and quatre-vingt before "mille" take no "s".
  SansPluriel = 1;
  EcritTroisChiffres();
  MotsTranche = MotsTranche.trimmed();
  // With no thousands the digits keep their leading blank, as in " 345"; that length of four is
  // what makes TirageNombre draw again at level 4.
  if (ValTranche != 0) {
    e.chiffres = ChiffresTranche;
    e.mots = MotsTranche + QStringLiteral(" mille ");
  }
  EcritTroisChiffres();
  e.chiffres += u' ' + ChiffresTranche.rightJustified(3, u'0');
  e.mots += MotsTranche;
  return e;
}

void TirageLettres::figeTranche() {
  // State 1 stores the group and moves on to 2; state 2 puts the stored group over the one just
  // drawn. A retry in the callers' loops therefore keeps the leading group and changes only what
  // follows it.
  if (TrancheFigée == 1) {
    ValTrancheFigée = ValTranche;
    ChiffresTrancheFigée = ChiffresTranche;
    MotsTrancheFigée = MotsTranche;
    TrancheFigée = 2;
  } else if (TrancheFigée == 2) {
    ValTranche = ValTrancheFigée;
    ChiffresTranche = ChiffresTrancheFigée;
    MotsTranche = MotsTrancheFigée;
  }
}

bool TirageLettres::joint(Écrit& tête, const Écrit& suite, int largeur) {
  // Zeros fill the left: at width 7, "12 345" becomes "012 345" and " 345" becomes "000 345".
  tête.chiffres += u' ' + suite.chiffres.rightJustified(largeur, u'0');
  tête.mots += suite.mots;
  // Measured on the raw words, before MetTirets. On false the callers drop the whole number, not
  // just its tail.
  return tête.mots.size() <= 80;
}

TirageLettres::Écrit TirageLettres::EcritMillions() {
  for (;;) {
    EcritTroisChiffres();
    if (TypeExercice == 2 && Niveau == 5) {
      // Tested before figeTranche, so that an empty group is never the one kept. At level 6 this
      // block is skipped, because the leading group there is the milliards one.
      if (ValTranche == 0)
        continue;
      figeTranche();
    }
    Écrit e{ChiffresTranche, QString()};
    if (ValTranche != 0)
      e.mots = MotsTranche + QStringLiteral(" million") + (ValTranche > 1 ? QStringLiteral("s") : QString()) +
               QStringLiteral("  ");
    if (joint(e, EcritMilliers(), 7))
      return e;
  }
}

TirageLettres::Écrit TirageLettres::EcritMilliards() {
  for (;;) {
    EcritTroisChiffres();
    if (ValTranche == 0)
      continue;
    figeTranche();
    Écrit e{ChiffresTranche, MotsTranche + QStringLiteral(" milliard") +
                                 (ValTranche > 1 ? QStringLiteral("s") : QString()) + u' '};
    if (joint(e, EcritMillions(), 11))
      return e;
  }
}

void TirageLettres::TirageNombre() {
  for (;;) {
    bool refait = false;
    Écrit e;
    switch (std::clamp<int>(Niveau, 1, 6)) {
    case 1:
      EcritDeuxChiffres();
      e = {QString::number(ValDeuxChiffres), MotsDeuxChiffres};
      break;
    case 2:
      EcritTroisChiffres();
      e = {ChiffresTranche, MotsTranche};
      refait = e.chiffres.size() < 3;
      break;
    case 3:
      e = EcritQuatreChiffres();
      break;
    case 4:
      e = EcritMilliers();
      refait = e.chiffres.size() < 5;
      break;
    case 5:
      e = EcritMillions();
      // Millions drawn as 0 leave a number such as "0 012 345", recognised by its first character.
      refait = e.chiffres.size() < 9 || e.chiffres.startsWith(u'0');
      break;
    default:
      e = EcritMilliards();
      break;
    }
    NbreEnChiffres = e.chiffres;
    NbreEnLettres = e.mots;
    // Prevents the same number twice in a row. Raw words are compared with raw words, which is why
    // DernierNbreEnLettres is set here, before MetTirets changes NbreEnLettres.
    if (refait || NbreEnChiffres == u'0' || NbreEnLettres == DernierNbreEnLettres)
      continue;
    DernierNbreEnLettres = NbreEnLettres;
    return;
  }
}

// The written form is the one exercise 4 shows: hyphens between all words,
// blanks around "millions", "milliards" and the first "et".
void TirageLettres::MetTirets() { NbreEnLettres = formeAffichée(NbreEnLettres); }

void TirageLettres::DécoupeMots() {
  MotsNbre.clear();
  PosMots.clear();
  chaqueMot(NbreEnLettres, [this](const QString& mot, QChar, int place) {
    MotsNbre << mot;
    PosMots.push_back(place);
  });
  // The places were counted in the trimmed text, so it is stored trimmed too; the last place is
  // then one past its end.
  NbreEnLettres = NbreEnLettres.trimmed();
}

void TirageLettres::DécoupeMotsEtSéparateurs() {
  MotsNbre.clear();
  PosMots.clear();
  // MotsNbre gets two entries per word, the last one a blank, so NbMotsNbre is twice the word
  // count after this cut, and PosMots stays empty.
  chaqueMot(NbreEnLettres, [this](const QString& mot, QChar séparateur, int) { MotsNbre << mot << QString(séparateur); });
  NbreEnLettres = NbreEnLettres.trimmed();
}

// A minimum of 0 accepts the first number. Nothing else ends the loop, so the level must be able
// to give that many words.
void TirageLettres::nouveauNombre(int minimum) {
  do {
    TirageNombre();
    MetTirets();
    DécoupeMots();
  } while (NbMotsNbre() < minimum);
}

QStringList motsVoisins(const QString& mot) {
  // A row is found by its first word and returned whole. The fallback has the same shape, six
  // entries with the word in front: "et" gives et, douze, trente, mille, zéro, quatre.
  for (const auto& rangée : kVoisins)
    if (QString::fromUtf8(*rangée.begin()) == mot)
      return mots(rangée);
  return QStringList{mot} + autresMots();
}

QStringList motsFaux(const QString& mot) {
  static const QStringList kChiffres = mots({"un", "deux", "trois", "quatre", "cinq", "six", "sept", "huit", "neuf"});
  static const QStringList kDizaines = mots({"vingt", "trente", "quarante", "cinquante", "soixante"});
  // Handled apart because the list for the other digits leaves "un" out: "un" may become "sept",
  // but "sept" does not become "un".
  if (mot == u"un")
    return kChiffres.mid(1);
  if (kChiffres.contains(mot))
    return sauf(mot, {"deux", "trois", "quatre", "cinq", "six", "sept", "huit", "neuf"});
  if (mot == u"dix")
    return mots({"onze", "douze", "treize", "quatorze", "quinze", "seize"});
  if (const QStringList onze = mots({"onze", "douze", "treize", "quatorze", "quinze", "seize"}); onze.contains(mot))
    return sauf(mot, {"dix", "onze", "douze", "treize", "quatorze", "quinze", "seize"});
  if (kDizaines.contains(mot))
    return sauf(mot, {"vingt", "trente", "quarante", "cinquante", "soixante"});
  if (mot == u"et")
    return mots({"en", "ou", "or", "el"});
  // The big words: each but itself among dix, cent, mille and the two of its number.
  const bool pluriel = mot == u"millions" || mot == u"milliards";
  // A plural is swapped for a plural: "millions" gives dix, cent, mille and milliards, not
  // milliard.
  if (pluriel || mot == u"cent" || mot == u"mille" || mot == u"million" || mot == u"milliard")
    return pluriel ? sauf(mot, {"dix", "cent", "mille", "millions", "milliards"})
                   : sauf(mot, {"dix", "cent", "mille", "million", "milliard"});
  return autresMots();
}

std::optional<QString> Difficulté::adapte(int16_t joués, int16_t réussis) {
  // The zero test guards the division. The limit is strict: 4 of 5 or 8 of 10 is not enough, while
  // 6 of 7 (0.857) is.
  const bool réussite = joués != 0 && float(réussis) / float(joués) > 0.8f;
  // Between two multiples of the period no count moves, but the label text is still rebuilt from
  // the current one.
  auto àLaPériode = [&](int période) { return réussite && joués % période == 0; };
  // Two or more gives nothing, so the label keeps its text; work 6 words those counts itself
  // before coming here.
  auto plusQue = [](int16_t n) {
    if (n == 1)
      return std::optional<QString>(QStringLiteral("  Maintenant, tu n'as plus droit qu'à une seule erreur. "));
    if (n == 0)
      return std::optional<QString>(QStringLiteral("  Maintenant, tu n'as plus droit à AUCUNE erreur.  "));
    return std::optional<QString>();
  };
  switch (TypeExercice) {
  case 1:
  case 2:
    if (àLaPériode(7) && NbMotsListe < 6)
      ++NbMotsListe;
    return TypeExercice == 1 ? QStringLiteral("La liste contient ") + platform::numberText(NbMotsListe) +
                                   QStringLiteral(" mots.\nElle en contiendra jusqu'à 6.")
                             : QStringLiteral("Tu dois choisir entre ") + platform::numberText(NbMotsListe) +
                                   QStringLiteral(" mots.\nIl y en aura jusqu'à 6.");
  case 3:
    if (àLaPériode(7) && NbIntrus < 4)
      ++NbIntrus;
    return QStringLiteral("Il va y avoir ") + platform::numberText(NbIntrus) +
           QStringLiteral(" intrus dans la liste blanche. Il pourra y en avoir jusqu'à 4.");
  case 5:
    if (àLaPériode(10) && NbErreursPermises > 0)
      --NbErreursPermises;
    return plusQue(NbErreursPermises);
  case 6:
    if (àLaPériode(5) && NbErreursPermises > 0)
      --NbErreursPermises;
    if (NbErreursPermises > 1)
      return QStringLiteral("  Maintenant, tu as encore droit à ") + platform::numberText(NbErreursPermises) +
             QStringLiteral(" erreurs.  ");
    return plusQue(NbErreursPermises);
  default:
    return std::nullopt;
  }
}

// Counting down from 3, adapte needs at least the successful plays 5, 10 and 15 to reach 0.
int16_t erreursPermisesÉcriture(int16_t niveau) { return niveau <= 2 ? 3 : niveau <= 4 ? 4 : 5; }

} // namespace daribolt

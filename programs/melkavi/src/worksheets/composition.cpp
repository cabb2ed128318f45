/*
 * Turns the choices into the text of a document, built by appending to a single string. compose
 * reduces the choices to a numeric code and branches on it: codes of kind 1 go to the word-list
 * functions, which read the lexicon files, while the others look up a list of parts that Module
 * writes one after the other. Data that is missing on the way is thrown as Manque, which compose
 * alone catches and turns into Échouée. Kinds 2 and 3 only read the Etat, so its module must be
 * loaded beforehand; the list of one module's words does its own loading.
 */
#include "composition.h"

#include "shell/chargement.h"

#include "common/lexique.h"
#include "common/modulesmlk.h"
#include "common/textroutines.h"
#include "platform/files.h"
#include "platform/messagebox.h"

#include <QCollator>
#include <QLocale>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <vector>

namespace melkavi::fiches {

namespace {

const QString kFin = QStringLiteral("\r\n");

// A run of missing data stops the composition without a message.
struct Manque {};

// The blank comes in front whatever the number, so 7 gives " 7"; the numbered lists prepend a
// second one.
QString longue(int n) { return u' ' + QString::number(n); }
QString courte(int n) { return QString::number(n); }

// The definition proper: after the first ":" and the blank that follows it;
// a definition without ":" stays whole.
QString texteDéfinition(const QString& déf) {
  // The character after the ":" is skipped without being looked at: in "Abri : lieu" the ":" is at
  // 5 and the text is taken from 7, "lieu". With nothing behind the ":", mid starts past the end
  // and gives an empty string.
  const qsizetype deuxPoints = déf.indexOf(u':');
  return deuxPoints < 0 ? déf : déf.mid(deuxPoints + 2);
}

// The text before the first "/" of a module line; a line without one is
// not a module line.
QString moduleDe(const QString& ligne) {
  const qsizetype barre = ligne.indexOf(u'/');
  if (barre < 0)
    throw Manque{};
  return ligne.left(barre);
}

// Module numbers count from 1 and list positions from 0. A number with no title ends the whole
// composition, so callers can also rely on this as their range check.
QString titre(int n) {
  const QStringList titres = common::modules::litTitres();
  if (n < 1 || n > titres.size())
    throw Manque{};
  return titres.at(n - 1);
}

QList<common::lexique::Entrée> lexique(int numéro) {
  try {
    return common::lexique::litFichier(common::lexique::nomFichier(numéro));
  } catch (const platform::FileError&) {
    // A file error becomes Manque here so that compose has a single kind of missing data to
    // handle.
    throw Manque{};
  }
}

// The column layouts: entries followed by blanks up to the column's width,
// a line break after every NbCol-th.
class Colonnes {
public:
  // Keeps references to the document and the layout, so both must outlive the object. The columns
  // line up only if m.largCol was worked out for the same number of columns as nbCol.
  Colonnes(QString& doc, const Mise& m, int16_t nbCol) : doc_(doc), m_(m), nbCol_(nbCol) {}

  // n is the entry's rank counted from 1, and the caller must pass the ranks in order. The text
  // measured is given apart from the text written because the two may place or count their blanks
  // differently.
  void ajoute(int n, const QString& mesuré, const QString& entrée) {
    doc_ += entrée;
    // With 5 columns, entries 5, 10 and 15 end their line and get no padding. The test on 1
    // matters just for a single column, and NbCol gives at least 3.
    if (n % nbCol_ == 0 && n != 1)
      doc_ += kFin;
    else
      doc_ += QString(remplissage(mesuré), u' ');
  }

private:
  int remplissage(const QString& mesuré) const {
    // A column of 1500 and an entry of 930.4 leave 569.6, rounded to 570; with a blank of 60 that
    // makes 9.5, so 9 blanks. An entry as wide as its column or wider gets none, and the next one
    // follows it directly.
    const double reste = std::nearbyint(m_.largCol - m_.largeur(mesuré));
    const double blanc = m_.largeur(QStringLiteral(" "));
    if (reste <= 0 || blanc <= 0)
      return 0;
    return int(std::floor(reste / blanc));
  }

  QString& doc_;
  const Mise& m_;
  int16_t nbCol_;
};

// ---- word lists -------------------------------------------------------------

void tousLesMots(QString& doc, int16_t taille) {
  doc = QStringLiteral(" LES MOTS ETUDIES DANS Melkavi ET LE NUMERO DU MODULE où ILS APPARAISSENT :")
        + kFin + kFin;
  const int nbCol = NbColTousMots(taille);
  int compte = 0;
  for (int fichier = 1; fichier <= 4; ++fichier)
    for (const auto& entrée : lexique(fichier)) {
      // The count runs on through the four files, so a line can hold words from two of them, and
      // the total printed at the end covers them all.
      ++compte;
      doc += entrée.mot + u'/' + moduleDe(entrée.module) + QStringLiteral(" -");
      if (compte % nbCol == 0)
        doc += kFin;
    }
  doc += kFin + kFin + longue(compte) + QStringLiteral(" mots en tout.");
}

void motsDuModule(QString& doc, Etat& e, const Choix& c, const Mise& m) {
  // The number comes from what was typed. titre(n), called while the heading is built, throws for
  // a number out of range, so nothing in e has changed by then.
  const int n = int(common::valeurEnTête(c.txt1Mod));
  doc = QStringLiteral(" LES MOTS DU MODULE No ") + longue(n) + u'.' + kFin + kFin
        + QStringLiteral(" TITRE DU MODULE : ") + titre(n) + kFin + kFin;
  // The module has to be set in e before Chargement(e) runs. Since titre has already refused
  // numbers below 1, the second branch serves titled modules above 150.
  if (n >= 1 && n <= 150)
    choisitModule(e, int16_t(n));
  else
    e.EnTêteModule = common::modules::enTête(n);
  if (!Chargement(e))
    throw Manque{};
  Colonnes colonnes(doc, m, NbCol(m.Taille, 1));
  // The measured "1- mot" and the written " 1-mot" hold the same characters with the blank moved,
  // so the padding fits what is written.
  for (int i = 0; i < e.MotsModule.size(); ++i)
    colonnes.ajoute(i + 1, courte(i + 1) + QStringLiteral("- ") + e.MotsModule.at(i),
                    longue(i + 1) + u'-' + e.MotsModule.at(i));
}

// The typed word's entry, its lines read as they stand (blanks around the
// word line allowed).
Issue chercheMot(QString& doc, const Choix& c) {
  const QString& mot = c.txt1Mot;
  doc = QStringLiteral(" MOT RECHERCHE : ") + mot + kFin + kFin;
  // No lexicon file for the word means a silent stop, unlike a word that is looked for and not
  // found, which gets a message below.
  const int numéro = common::lexique::numéroFichier(mot, 0);
  if (numéro == 0)
    throw Manque{};
  const QString clé = u'$' + mot.trimmed();
  QStringList lignes;
  bool trouvé = false;
  try {
    platform::TextFile f(common::lexique::nomFichier(numéro), platform::TextFile::Mode::Input);
    // The loop leaves the reader just behind the key line, so the next three lines are the module
    // line, the definition and the example sentence. If the key was not found, the file is at its
    // end and no line is collected.
    while (!trouvé && !f.eof())
      trouvé = f.readLine().trimmed() == clé;
    while (lignes.size() < 3 && !f.eof())
      lignes << f.readLine();
  } catch (const platform::FileError&) {
    throw Manque{};
  }
  // This test must come before the one on the number of lines: an absent word also has fewer than
  // three lines, and would otherwise stop without its message.
  if (!trouvé) {
    platform::MsgBox(QStringLiteral("Ce mot ne fait pas partie de l'étude de Melkavi."),
                     platform::vbExclamation, QStringLiteral("MOT ABSENT"));
    return Issue::Refusée;
  }
  if (lignes.size() < 3)
    throw Manque{};
  // The last character of the module line is left out before the number is read.
  const int module = int(common::valeurEnTête(lignes[0].left(lignes[0].size() - 1)));
  doc += QStringLiteral(" Ce mot est étudié dans le module No ") + longue(module)
         + QStringLiteral(" : ") + titre(module) + kFin + kFin;
  // The first character of the definition line and of the sentence line is dropped and a blank is
  // written in its place.
  doc += QStringLiteral(" > Définition : ") + kFin + kFin + u' ' + lignes[1].mid(1) + kFin + kFin;
  doc += QStringLiteral(" > Phrase d'exemple contenant ce mot :") + kFin + kFin + u' ' + lignes[2].mid(1);
  return Issue::Faite;
}

// The accented letters that count with a letter in the list of its words.
bool commencePar(const QString& mot, QChar l) {
  // at(0) needs at least one character.
  if (mot.isEmpty())
    return false;
  // The match works one way: the letter e also takes words in "é" or "ê", while the letter é takes
  // only words in "é". Upper and lower case are different here.
  static const std::map<char16_t, QString> variantes{
      {u'a', QStringLiteral("â")}, {u'c', QStringLiteral("ç")}, {u'e', QStringLiteral("éê")},
      {u'i', QStringLiteral("î")}, {u'o', QStringLiteral("ô")}};
  const QChar p = mot.at(0);
  if (p == l)
    return true;
  const auto it = variantes.find(l.unicode());
  return it != variantes.end() && it->second.contains(p);
}

void motsCommençant(QString& doc, const Choix& c, const Mise& m) {
  if (c.txt1Let.isEmpty())
    throw Manque{};
  // Only the first character typed is used to match the words, though the whole string goes to
  // numéroFichier.
  const QChar l = c.txt1Let.at(0);
  doc = QStringLiteral(" MOTS COMMENCANT PAR <") + l
        + QStringLiteral("> ET LE NUMERO DU MODULE où ILS APPARAISSENT :") + kFin + kFin;
  const auto entrées = lexique(common::lexique::numéroFichier(c.txt1Let, 1));
  // The list starts at the first word with the plain letter and runs until a word that does not
  // count with it, so the file must keep a letter's words together. For e in "dune, eau, école,
  // fable" it starts at "eau", stops at "fable" and counts 2. The start test is the stricter one,
  // so the run holds at least one word.
  qsizetype i = 0;
  while (i < entrées.size() && !entrées.at(i).mot.startsWith(l))
    ++i;
  if (i == entrées.size())
    throw Manque{};   // no word of that letter: the list has no start
  Colonnes colonnes(doc, m, NbCol(m.Taille, 1));
  int compte = 0;
  for (; i < entrées.size() && commencePar(entrées.at(i).mot, l); ++i) {
    ++compte;
    const QString entrée = entrées.at(i).mot + u'/' + moduleDe(entrées.at(i).module);
    colonnes.ajoute(compte, entrée, entrée);
  }
  doc += kFin + kFin + longue(compte) + QStringLiteral(" mots commençant par ") + l + kFin + kFin;
}

// ---- sentences and texts ----------------------------------------------------------

enum class Contenu {
  // The contents up to EntréeComplète go through MotsModule; those from Texte on work from
  // TexteModule, MotsVerts or both. DéfinitionsTrous differs from DéfinitionsPhrases only by five
  // blanks at the end of each line.
  Phrases, ColonnesModule, DéfinitionsPhrases, MotPhrase, DéfPhrase, DéfEntière,
  PhrasesTrous, ColonnesAlphaModule, DéfinitionsTrous, MotPhraseTrous, DéfPhraseTrous, EntréeComplète,
  Texte, ColonnesTexte, ColonnesAlphaTexte, DéfinitionsTexte, TexteTrous, TexteTrousNumérotés,
};

// One titled section of a document: sauts is the number of line breaks before the title. The title
// is held as UTF-8 bytes and must be decoded as such, since some contain accented letters.
struct Partie {
  const char* titre;
  int sauts;
  Contenu contenu;
};

// Keys are the codes that CodeCompo builds, and the parts stand in the order they are written. A
// part that follows columns has 2 breaks because columns usually end without one: the first closes
// their line, the second leaves an empty one.
const std::map<int, std::vector<Partie>>& mises() {
  static const std::map<int, std::vector<Partie>> table{
      {2101, {{" PHRASES D'EXEMPLES POUR LES MOTS DE CE MODULE.", 1, Contenu::Phrases}}},
      {2111, {{" MOTS ETUDIES DANS CE MODULE :", 1, Contenu::ColonnesModule},
              {" PHRASES D'EXEMPLES POUR LES MOTS DE CE MODULE.", 2, Contenu::Phrases}}},
      {2112, {{" MOTS ETUDIES DANS CE MODULE SUIVIS DES PHRASES D'EXEMPLES :", 1, Contenu::MotPhrase}}},
      {2121, {{" DEFINITIONS DES MOTS ETUDIES DANS CE MODULE :", 1, Contenu::DéfinitionsPhrases},
              {" PHRASES D'EXEMPLES POUR LES MOTS DE CE MODULE.", 1, Contenu::Phrases}}},
      {2122, {{" DEFINITIONS DES MOTS ETUDIES DANS CE MODULE SUIVIES DES PHRASES D'EXEMPLES :", 1,
               Contenu::DéfPhrase}}},
      {2131, {{" MOTS ETUDIES DANS CE MODULE :", 1, Contenu::ColonnesModule},
              {" DEFINITIONS DES MOTS ETUDIES DANS CE MODULE :", 2, Contenu::DéfinitionsPhrases},
              {" PHRASES D'EXEMPLES POUR LES MOTS DE CE MODULE.", 1, Contenu::Phrases}}},
      {2132, {{" MOTS ETUDIES DANS CE MODULE SUIVIS DE LEURS DEFINITIONS ET DES PHRASES D'EXEMPLES :", 1,
               Contenu::DéfEntière}}},
      {2201, {{" PHRASES D'EXEMPLES DE CE MODULE SANS LES MOTS ETUDIES :", 1, Contenu::PhrasesTrous}}},
      {2211, {{" MOTS ETUDIES DANS CE MODULE ECRITS PAR ORDRE ALPHABETIQUE :", 1, Contenu::ColonnesAlphaModule},
              {" PHRASES D'EXEMPLES DE CE MODULE :", 2, Contenu::PhrasesTrous}}},
      {2212, {{" MOTS ETUDIES DANS CE MODULE ET PHRASES D'EXEMPLES DE CE MODULE :", 1, Contenu::MotPhraseTrous}}},
      {2221, {{" DEFINITIONS DES MOTS ETUDIES DANS CE MODULE ECRITES DANS L'ORDRE DES PHRASES :", 1,
               Contenu::DéfinitionsTrous},
              {" PHRASES D'EXEMPLES DE CE MODULE :", 1, Contenu::PhrasesTrous}}},
      {2222, {{" DEFINITIONS DES MOTS ETUDIES DANS CE MODULE SUIVIES DES PHRASES D'EXEMPLES :", 1,
               Contenu::DéfPhraseTrous}}},
      {2231, {{" MOTS ETUDIES DANS CE MODULE ECRITS PAR ORDRE ALPHABETIQUE :", 1, Contenu::ColonnesAlphaModule},
              {" DEFINITIONS DES MOTS ETUDIES DANS CE MODULE ECRITES DANS L'ORDRE DES PHRASES :", 2,
               Contenu::DéfinitionsTrous},
              {" PHRASES D'EXEMPLES DE CE MODULE :", 1, Contenu::PhrasesTrous}}},
      {2232, {{" MOTS ETUDIES DANS CE MODULE, LEURS DEFINITIONS ET LES PHRASES D'EXEMPLES:", 1,
               Contenu::EntréeComplète}}},
      {3101, {{" TEXTE DE PRÉSENTATION DE CE MODULE :", 1, Contenu::Texte}}},
      {3111, {{" MOTS DU TEXTE ETUDIES DANS CE MODULE :", 1, Contenu::ColonnesTexte},
              {" TEXTE DE PRÉSENTATION DE CE MODULE :", 2, Contenu::Texte}}},
      {3121, {{" DEFINITIONS DES MOTS ETUDIES DANS LE TEXTE :", 1, Contenu::DéfinitionsTexte},
              {" TEXTE DE PRÉSENTATION DE CE MODULE :", 2, Contenu::Texte}}},
      {3131, {{" MOTS DU TEXTE ETUDIES DANS CE MODULE :", 1, Contenu::ColonnesTexte},
              {" DEFINITIONS DES MOTS PRECEDENTS :", 2, Contenu::DéfinitionsTexte},
              {" TEXTE DE PRÉSENTATION DE CE MODULE :", 2, Contenu::Texte}}},
      {3201, {{" TEXTE DE PRÉSENTATION DE CE MODULE SANS LES MOTS ETUDIES :", 2, Contenu::TexteTrous}}},
      {3211, {{" MOTS MANQUANTS DANS LE TEXTE ECRITS PAR ORDRE ALPHABETIQUE :", 1, Contenu::ColonnesAlphaTexte},
              {" TEXTE DE PRÉSENTATION DE CE MODULE SANS LES MOTS ETUDIES :", 2, Contenu::TexteTrous}}},
      {3221, {{" DEFINITIONS DES MOTS MANQUANTS DU TEXTE :", 2, Contenu::DéfinitionsTexte},
              {" TEXTE DE PRÉSENTATION DE CE MODULE SANS LES MOTS ETUDIES :", 2, Contenu::TexteTrousNumérotés}}},
      {3231, {{" MOTS MANQUANTS DANS LE TEXTE ECRITS PAR ORDRE ALPHABETIQUE :", 1, Contenu::ColonnesAlphaTexte},
              {" DEFINITIONS DES MOTS MANQUANTS DU TEXTE :", 2, Contenu::DéfinitionsTexte},
              {" TEXTE DE PRÉSENTATION DE CE MODULE SANS LES MOTS ETUDIES :", 2, Contenu::TexteTrousNumérotés}}},
  };
  return table;
}

// The sentence with the first occurrence of its word turned into a line.
QString phraseÀTrou(const QString& phrase, const QString& mot) {
  // The line is ten characters longer than the word: "chat" in "Le chat dort." becomes 14
  // underscores and an extra blank. The search is case-sensitive, and one sentence without its
  // word stops the whole document.
  const qsizetype place = phrase.indexOf(mot);
  if (place < 0)
    throw Manque{};
  return phrase.left(place) + QString(mot.size() + 10, u'_') + u' ' + phrase.mid(place + mot.size());
}

// The words as a sorted list box keeps them: alphabetical in French,
// letter case ignored, equal words kept in their order.
QStringList enOrdreAlphabétique(QStringList mots) {
  // mots is a copy, so sorting it leaves the module's own list alone. That matters because
  // definitions and sentences are found by the word's position in that list.
  QCollator collator{QLocale(QLocale::French, QLocale::France)};
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  std::stable_sort(mots.begin(), mots.end(),
                   [&collator](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
  return mots;
}

class Module {
public:
  // doc is the same string to which compose adds the section titles, so each content lands
  // directly under its title. The references must stay valid as long as the object is used.
  Module(const Etat& e, const Mise& m, int16_t typeDoc, QString& doc)
      : e_(e), m_(m), typeDoc_(typeDoc), doc_(doc) {}

  // Appends one content at the end of the document. The cases that go word by word get the number
  // already formatted in n and end each entry with a line break; the column cases leave line
  // breaks to Colonnes.
  void écrit(Contenu contenu) {
    switch (contenu) {
    case Contenu::Phrases: pourChaqueMot([&](int i, const QString& n) { doc_ += n + phrase(i) + kFin; }); break;
    case Contenu::PhrasesTrous:
      pourChaqueMot([&](int i, const QString& n) { doc_ += n + phraseTrou(i) + kFin; });
      break;
    case Contenu::ColonnesModule: {
      Colonnes colonnes(doc_, m_, NbCol(m_.Taille, 2));
      for (int i = 0; i < e_.MotsModule.size(); ++i)
        colonnes.ajoute(i + 1, courte(i + 1) + QStringLiteral("- ") + mot(i),
                        longue(i + 1) + QStringLiteral("- ") + mot(i));
      break;
    }
    case Contenu::DéfinitionsPhrases:
      pourChaqueMot([&](int i, const QString& n) { doc_ += n + défTexte(i) + kFin; });
      break;
    case Contenu::DéfinitionsTrous:
      pourChaqueMot([&](int i, const QString& n) { doc_ += n + défTexte(i) + QStringLiteral("     ") + kFin; });
      break;
    case Contenu::MotPhrase:
      pourChaqueMot([&](int i, const QString& n) { doc_ += n + mot(i) + QStringLiteral(" : ") + phrase(i) + kFin; });
      break;
    case Contenu::MotPhraseTrous:
      pourChaqueMot([&](int i, const QString& n) { doc_ += n + mot(i) + QStringLiteral(" : ") + phraseTrou(i) + kFin; });
      break;
    case Contenu::DéfPhrase:
      pourChaqueMot([&](int i, const QString& n) { doc_ += n + défTexte(i) + QStringLiteral(" : ") + phrase(i) + kFin; });
      break;
    case Contenu::DéfPhraseTrous:
      pourChaqueMot(
          [&](int i, const QString& n) { doc_ += n + défTexte(i) + QStringLiteral(" : ") + phraseTrou(i) + kFin; });
      break;
    case Contenu::DéfEntière:
      // This case keeps the whole definition, including what stands before its ":", and puts the
      // sentence on a line of its own, set in by five blanks.
      pourChaqueMot([&](int i, const QString& n) {
        doc_ += n + e_.DéfinitionsMots.value(i) + kFin + QStringLiteral("     ") + phrase(i) + kFin;
      });
      break;
    case Contenu::EntréeComplète:
      pourChaqueMot([&](int i, const QString& n) {
        doc_ += n + mot(i) + QStringLiteral(" : ") + défTexte(i) + QStringLiteral(" - ") + phraseTrou(i) + kFin + kFin;
      });
      break;
    case Contenu::ColonnesAlphaModule: alphabétiques(e_.MotsModule); break;
    case Contenu::ColonnesAlphaTexte: alphabétiques(e_.MotsVerts); break;
    case Contenu::ColonnesTexte: {
      Colonnes colonnes(doc_, m_, NbCol(m_.Taille, 3));
      for (int i = 0; i < e_.MotsVerts.size(); ++i) {
        const QString entrée = u' ' + courte(i + 1) + QStringLiteral(" - ") + e_.MotsVerts.at(i);
        colonnes.ajoute(i + 1, entrée, entrée);
      }
      break;
    }
    case Contenu::DéfinitionsTexte:
      // Numbers follow the order of MotsVerts, as they do in ColonnesTexte and
      // TexteTrousNumérotés, so definition 3 belongs to gap 3. The definition itself is found
      // through the word's position in MotsModule, which must therefore contain the word in
      // exactly the same spelling.
      for (int i = 0; i < e_.MotsVerts.size(); ++i) {
        const qsizetype k = e_.MotsModule.indexOf(e_.MotsVerts.at(i));
        if (k < 0)
          throw Manque{};
        doc_ += longue(i + 1).prepend(u' ') + QStringLiteral("- ") + texteDéfinition(e_.DéfinitionsMots.value(k))
                + QStringLiteral("     ") + kFin;
      }
      break;
    case Contenu::Texte: doc_ += u' ' + FormateTexte(e_.TexteModule) + kFin; break;
    case Contenu::TexteTrous: texteÀTrous(false); break;
    case Contenu::TexteTrousNumérotés: texteÀTrous(true); break;
    }
  }

private:
  // Calls f with the position from 0 and the printed number from 1: the first word gets 0 and "
  // 1- ".
  template <typename F> void pourChaqueMot(F f) {
    for (int i = 0; i < e_.MotsModule.size(); ++i)
      f(i, longue(i + 1).prepend(u' ') + QStringLiteral("- "));
  }
  QString mot(int i) const { return e_.MotsModule.at(i); }
  // value gives an empty string for a position that has no sentence, so a plain listing carries on
  // with a gap, whereas phraseTrou then fails to find the word and throws.
  QString phrase(int i) const { return e_.PhrasesMots.value(i); }
  QString phraseTrou(int i) const { return phraseÀTrou(phrase(i), mot(i)); }
  QString défTexte(int i) const { return texteDéfinition(e_.DéfinitionsMots.value(i)); }

  void alphabétiques(const QStringList& mots) {
    // Kind 3 gets one column fewer than kind 2 at the same letter size, so the kind is passed on
    // rather than fixed.
    Colonnes colonnes(doc_, m_, NbCol(m_.Taille, typeDoc_));
    const QStringList triés = enOrdreAlphabétique(mots);
    for (int i = 0; i < triés.size(); ++i) {
      const QString entrée = QStringLiteral(" - ") + triés.at(i);
      colonnes.ajoute(i + 1, entrée, entrée);
    }
  }

  void texteÀTrous(bool numérotés) {
    const QString texte = FormateTexte(e_.TexteModule);
    qsizetype p = 0;
    for (int i = 0; i < e_.MotsVerts.size(); ++i) {
      const QString& m = e_.MotsVerts.at(i);
      // Each search starts behind the previous word, so MotsVerts must follow the order of the
      // text; a word listed twice blanks two successive occurrences. In "le chat et le chien",
      // "chat" is found at 3, p moves to 7, and "chien" is found at 14.
      const qsizetype place = texte.indexOf(m, p);
      if (place < 0)
        throw Manque{};
      doc_ += texte.mid(p, place - p);
      doc_ += numérotés ? u'(' + courte(i + 1) + QStringLiteral(")__________  ")
                        : QStringLiteral("  __________  ");
      p = place + m.size();
    }
    // What follows the last gap; with no word to blank, p is still 0 and the whole text is copied.
    doc_ += texte.mid(p) + kFin;
  }

  const Etat& e_;
  const Mise& m_;
  int16_t typeDoc_;
  QString& doc_;
};

} // namespace

int16_t NbCol(int16_t taille, int16_t typeDoc) {
  static constexpr std::array<std::pair<int, int>, 7> table{
      {{8, 7}, {10, 6}, {11, 6}, {12, 5}, {13, 5}, {14, 5}, {16, 4}}};
  int meilleur = table[0].second;
  int écart = std::abs(taille - table[0].first);
  // The strict comparison keeps the earlier entry on a tie: 15 is as far from 14 as from 16 and
  // takes 5 columns. Kind 2 uses that 5, the other kinds 4.
  for (const auto& [t, n] : table)
    if (std::abs(taille - t) < écart) {
      écart = std::abs(taille - t);
      meilleur = n;
    }
  return int16_t(typeDoc == 2 ? meilleur : meilleur - 1);
}

int16_t NbColTousMots(int16_t taille) {
  // 9 at 8, 8 at 10, then one more than the sentences' count.
  const int16_t n = NbCol(taille, 2);
  // Size 12 gives 5 columns for the sentences, so 6 here.
  return int16_t(taille <= 9 ? 9 : taille <= 10 ? 8 : n + 1);
}

int16_t LargCol(double largeurAperçu, int16_t nbCol, double rapportX) {
  // The share is cut to a whole number before scaling: 9000 over 7 columns gives 1285, and a ratio
  // of 1.25 makes it 1028. Neither divisor may be zero, and the result must fit in 16 bits.
  return int16_t(std::nearbyint(std::floor(largeurAperçu / nbCol) / rapportX));
}

int16_t CodeCompo(const Choix& c) {
  int code = c.TypeDoc * 1000;
  if (c.TypeDoc == 1) {
    // The word lists have codes 1001, 1003, 1004 and 1005, and the options of the other kinds play
    // no part. A new value of Mots needs an entry here, since at throws for a missing key.
    static const std::map<Choix::Mots, int> options{
        {Choix::Mots::Tous, 1}, {Choix::Mots::UnModule, 3}, {Choix::Mots::Cherche, 4}, {Choix::Mots::Commençant, 5}};
    return int16_t(code + options.at(c.mots));
  }
  // Hundreds tell full text from gaps, tens add words and definitions, units tell separate from
  // grouped. Sentences with gaps, with words and grouped, give 2000 + 200 + 10 + 2 = 2212.
  code += c.trous ? 200 : 100;
  code += (c.avecMots ? 10 : 0) + (c.avecDéf ? 20 : 0);
  code += c.groupés ? 2 : 1;
  return int16_t(code);
}

QString FormateTexte(const QString& texte) {
  // Without a ">" the index is -1, so the head is empty and the whole text is split into
  // paragraphs. "Titre>Un@@@Deux" becomes "Titre>", then "   Un" and "   Deux" on their own lines.
  const qsizetype chevron = texte.indexOf(u'>');
  const QString retrait = kFin + QStringLiteral("   ");
  const QStringList paragraphes = texte.mid(chevron + 1).split(QStringLiteral("@@@"));
  return texte.left(chevron + 1) + retrait + paragraphes.join(retrait);
}

Document compose(Etat& e, const Choix& c, const Mise& m) {
  Document d;
  d.code = CodeCompo(c);
  try {
    switch (d.code) {
    case 1001: tousLesMots(d.texte, m.Taille); break;
    case 1003: motsDuModule(d.texte, e, c, m); break;
    // Returns at once because chercheMot decides between Faite and Refusée; falling through would
    // overwrite its answer with Faite.
    case 1004: d.issue = chercheMot(d.texte, c); return d;
    case 1005: motsCommençant(d.texte, c, m); break;
    // Gaps, grouped, with neither words nor definitions: there would be nothing to group the
    // sentences with.
    case 2202:
      platform::MsgBox(QStringLiteral("Cette combinaison n'est pas valide."), platform::vbExclamation,
                       QStringLiteral("ATTENTION"));
      d.issue = Issue::Refusée;
      return d;
    default: {
      if (c.TypeDoc == 1)
        break;
      d.texte = QStringLiteral(" MODULE No ") + longue(c.NoModule) + QStringLiteral("  :  ") + c.titreModule
                + kFin + kFin;
      const auto it = mises().find(d.code);
      // A code that the table does not list leaves the module heading alone in the text.
      if (it == mises().end())
        break;
      Module module(e, m, c.TypeDoc, d.texte);
      for (const Partie& partie : it->second) {
        for (int s = 0; s < partie.sauts; ++s)
          d.texte += kFin;
        d.texte += QString::fromUtf8(partie.titre) + kFin + kFin;
        module.écrit(partie.contenu);
      }
    }
    }
  } catch (const Manque&) {
    // The text may already hold the part written before the data ran out, so callers must look at
    // issue before using it.
    d.issue = Issue::Échouée;
    return d;
  } catch (const std::bad_alloc&) {
    // Clearing the text first gives its memory back before the message box needs some. Unlike
    // missing data, this failure is told to the user.
    d.texte.clear();
    platform::MsgBox(QStringLiteral("Mémoire insuffisante\nDiminuer la taille des lettres avec < Options >"));
    d.issue = Issue::Échouée;
    return d;
  }
  d.issue = Issue::Faite;
  return d;
}

} // namespace melkavi::fiches

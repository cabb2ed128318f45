/*
 * Checks a course folder as a whole and lists what is wrong as lines of text, going on after a
 * fault to find the next ones. A Validation object reads the titles, the four lexicon files, the
 * module files and the improved texts in that order, because later passes look up what earlier
 * ones stored. Along the way it fills a Relevé, from which défautsDuCours then judges what no
 * single file can show, such as missing modules and counts over the course. découpePh cuts a text
 * into tokens and also serves the replay of the green words' holes.
 */
#include "validateur.h"

#include "blocs.h"

#include "common/lexique.h"
#include "common/modulesmlk.h"
#include "common/motsdesecours.h"
#include "items/melkavi.h"
#include "platform/files.h"

#include <QFile>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>

#include <map>
#include <optional>

namespace melkavi::validateur {
namespace {

// A line is counted as a label only when it equals one of these in full. défautsDuCours also looks
// up the codes of kExercicesIsolés in those counts, so a code absent from this list would be found
// in 0 modules.
const QStringList kÉtiquettes = {"CASCADE",   "CHERCHE MOTS", "CONFETTI",   "CORRECTO",   "DE PH EN PH",
                                 "MOT COMMUN", "PHONETIC",     "CHUTE MOTS", "MOT EXPLOSE"};
const QSet<int16_t> kIsolables = {5, 8, 16, 20, 21, 24, 27, 30, 31};
constexpr int16_t kRécapitulation = 10, kÉcritLeMot = 2;
constexpr int kDernierModule = 130;
// A module's picture: a cell of its sheet.
constexpr int kLargeurDessin = 305, kHauteurDessin = 193;

// The revision builder reads the lexicon files between these headwords.
struct Bornes {
  QString première, dernière;
};
// File n uses entry n - 1, and an empty bound leaves that side open. Both bounds belong to the
// file, and défautsDuCours requires them to be its very first and last headwords.
const Bornes kBornes[4] = {{{}, "cyclone"}, {"daigner", "ivresse"}, {"jadis", "pyramide"}, {"quai", {}}};

// Decomposition splits "é" into "e" and a combining accent, which is dropped. A ligature such as
// "œ" has no such decomposition and stays as it is.
QString sansAccents(const QString& mot) {
  QString r;
  for (QChar c : mot.normalized(QString::NormalizationForm_D))
    if (c.category() != QChar::Mark_NonSpacing)
      r += c;
  return r;
}

// Accents folded first, then character codes.
std::pair<QString, QString> clé(const QString& mot) { return {sansAccents(mot), mot}; }

bool estSéparateur(QChar c) { return QStringLiteral("'. ,:;?!").contains(c); }

// The words of a sentence, from blank to blank, leaving out lone marks.
qsizetype nombreDeMots(const QString& phrase) {
  // "Où vas-tu ?" counts 2: the lone question mark holds no letter or digit, and "vas-tu" is one
  // piece.
  qsizetype n = 0;
  for (const QString& mot : phrase.split(u' ', Qt::SkipEmptyParts))
    n += std::any_of(mot.begin(), mot.end(), [](QChar c) { return c.isLetterOrNumber(); });
  return n;
}

// One object serves one run: faits adds to the members without clearing them, so a second call
// would report against the first one's data.
class Validation {
public:
  explicit Validation(const QString& dossier) : dossier_(dossier) {}

  // vérifieModule needs titres_, vérifieMots and the block checks need the lexicon and its
  // examples, and vérifieTextesAméliorés needs modules_; défautsDuCours comes last, once relevé_
  // is complete.
  QStringList faits() {
    titres_ = lignes(QStringLiteral("titres.mlk"));
    vérifieTitres();
    for (int n = 1; n <= 4; ++n)
      vérifieLexique(n);
    for (int16_t f = 1; f <= 4; ++f)
      vérifieFichierDeModules(f);
    vérifieTextesAméliorés();
    fautes_ << défautsDuCours(relevé_);
    return fautes_;
  }

  Relevé relevé_;
  QStringList textesDesBlocs_;

private:
  QString chemin(const QString& nom) const { return dossier_ + u'/' + nom; }
  void faute(const QString& où, const QString& quoi) { fautes_ << où + QStringLiteral(": ") + quoi; }

  std::optional<QStringList> lignesSiPrésent(const QString& nom) const {
    if (!QFile::exists(chemin(nom)))
      return std::nullopt;
    platform::TextFile f(chemin(nom), platform::TextFile::Mode::Input);
    QStringList l;
    while (!f.eof())
      l << f.readLine();
    return l;
  }
  QStringList lignes(const QString& nom) {
    auto l = lignesSiPrésent(nom);
    if (!l)
      faute(nom, QStringLiteral("missing"));
    return l.value_or(QStringList());
  }

  void vérifieTitres() {
    if (titres_.size() != 130)
      faute("titres.mlk", QStringLiteral("%1 lines, not 130").arg(titres_.size()));
    for (qsizetype i = 0; i < titres_.size(); ++i) {
      const QString& t = titres_[i];
      const QString où = QStringLiteral("title %1").arg(i + 1);
      if (t.isEmpty() || t.trimmed() != t || t.contains(u',') || t.contains(u'"'))
        faute(où, QStringLiteral("empty, blank at an end, comma or double quote"));
      // Index i holds the title of module i + 1. The test works both ways: a revision module
      // without the prefix fails, and so does an ordinary one with it.
      if (t.startsWith(QString::fromUtf8("Révis")) != estRévision(int(i + 1)))
        faute(où, QString::fromUtf8("\"Révis\" begins the titles of the revision modules only"));
    }
  }

  void vérifieLexique(int n) {
    const QString nom = common::lexique::nomFichier(n);
    const QStringList l = lignes(nom);
    if (l.isEmpty())
      return;
    if (l.first() != QStringLiteral("LEXIQUE%1").arg(n))
      faute(nom, QStringLiteral("its first line is not LEXIQUE%1").arg(n));
    if ((l.size() - 1) % 4 != 0)
      faute(nom, QStringLiteral("not entries of four lines"));
    QString avant;
    // Entries follow the header line by fours, for example "$chat", "12/", "£chat : ...", "#...".
    // The bound leaves out a last entry that is cut short, already reported by the count above.
    for (qsizetype i = 1; i + 3 < l.size(); i += 4) {
      const QString mot = l[i].mid(1);
      const QString où = nom + u' ' + mot;
      for (int j = 0; j < 4; ++j)
        if (l[i + j].contains(u',') || l[i + j].contains(u'"'))
          faute(où, QStringLiteral("a comma or a double quote in line %1 of the entry").arg(j + 1));
      if (!l[i].startsWith(u'$') || mot.isEmpty())
        faute(où, QStringLiteral("the entry does not begin with \"$\" and its word"));
      if (mot != mot.toLower())
        faute(où, QStringLiteral("a headword in capitals"));
      const int fichier = common::lexique::numéroFichier(mot, 0);
      if (fichier == 0)
        faute(où, QStringLiteral("no lexicon file for its first character"));
      else if (fichier != n)
        faute(où, QStringLiteral("its first character belongs to lexique%1.mlk").arg(fichier));
      vérifieBornes(n, mot, où);
      if (!QRegularExpression("^\\d+/$").match(l[i + 1]).hasMatch())
        faute(où, QStringLiteral("its module line is not digits then \"/\""));
      const QString tête = QStringLiteral("£") + mot + QStringLiteral(" : ");
      if (!l[i + 2].startsWith(tête) || l[i + 2].size() == tête.size())
        faute(où, QStringLiteral("its definition line is not \"£\", the word, \" : \", a definition"));
      vérifieExemple(mot, l[i + 3], où);
      // The comparison is strict, so a word repeated in a row fails too. "cote" comes before
      // "coté", equal once folded and then told apart by character codes, and both come before
      // "coter".
      if (!avant.isEmpty() && !(clé(avant) < clé(mot)))
        faute(où, QStringLiteral("out of order after ") + avant);
      avant = mot;
      // "12/" gives module 12; a line that is no number gives 0, which défautsDuCours refuses. The
      // map spans the four files, so a word repeated in another file is caught, and the first
      // entry is kept.
      if (!relevé_.lexique.emplace(mot, Relevé::Entrée{n, l[i + 1].chopped(1).toInt()}).second)
        faute(où, QStringLiteral("twice in the lexicon"));
      exemples_.insert(mot, l[i + 3].mid(1));
      if (relevé_.premiers[n - 1].isEmpty())
        relevé_.premiers[n - 1] = mot;
      relevé_.derniers[n - 1] = mot;
      relevé_.longueurs[n - 1].insert(mot.size());
    }
  }

  void vérifieBornes(int n, const QString& mot, const QString& où) {
    const Bornes& b = kBornes[n - 1];
    if (!b.première.isEmpty() && clé(mot) < clé(b.première))
      faute(où, QStringLiteral("sorts before ") + b.première);
    if (!b.dernière.isEmpty() && clé(b.dernière) < clé(mot))
      faute(où, QStringLiteral("sorts after ") + b.dernière);
  }

  // The games blank the word at its first occurrence of those letters:
  // there it must stand whole, in lower case.
  void vérifieExemple(const QString& mot, const QString& ligne, const QString& où) {
    const QString phrase = ligne.mid(1);
    if (!ligne.startsWith(u'#'))
      faute(où, QStringLiteral("its example does not begin with \"#\""));
    if (!(phrase.endsWith(u'.') || phrase.endsWith(u'!') || phrase.endsWith(u'?')))
      faute(où, QStringLiteral("its example does not end with \".\", \"!\" or \"?\""));
    const qsizetype mots = nombreDeMots(phrase);
    if (mots < 6 || mots > 15)
      faute(où, QStringLiteral("its example has %1 words, not 6 to 15").arg(mots));
    // Only the first occurrence is judged: for "chat", the sentence "Le chaton suit le chat."
    // fails because "chaton" comes first and an "o" follows the match.
    const qsizetype à = phrase.indexOf(mot, 0, Qt::CaseInsensitive);
    if (à < 0) {
      faute(où, QStringLiteral("its example lacks the word"));
      return;
    }
    const qsizetype après = à + mot.size();
    if (phrase.mid(à, mot.size()) != mot)
      faute(où, QStringLiteral("its example first holds the word with a capital"));
    if ((à > 0 && phrase[à - 1].isLetter()) || (après < phrase.size() && phrase[après].isLetter()))
      faute(où, QStringLiteral("its example first holds the word inside another word"));
  }

  void vérifieFichierDeModules(int16_t f) {
    const QString nom = common::modules::nomFichier(f);
    const auto l = lignesSiPrésent(nom);
    // An absent file is no fault by itself; défautsDuCours reports its modules as missing.
    if (!l)
      return;
    for (const QString& ligne : *l) {
      // Every line equal to a code is an entry of the isolated exercise's
      // list, whatever the line above it.
      if (kÉtiquettes.contains(ligne) && dernierModule_ >= 0)
        ++relevé_.modules[dernierModule_].étiquettes[ligne];
      if (!ligne.startsWith(QLatin1String("$Modul")))
        continue;
      // "$Modul12" gives 12. dernierModule_ carries over from one file to the next, so the order
      // is checked across the four files.
      const int n = ligne.mid(6).toInt();
      const QString où = QStringLiteral("module %1").arg(n);
      if (n <= dernierModule_)
        faute(où, QStringLiteral("out of order"));
      dernierModule_ = n;
      relevé_.modules[n].fichier = f;
      if (common::modules::numéroFichier(n) != f)
        faute(où, QStringLiteral("in the wrong file"));
      const auto s = common::modules::litSection(chemin(nom), ligne);
      if (!s) {
        // The module is already in relevé_, so it is not also reported as missing, but its words
        // stay unknown.
        faute(où, QStringLiteral("its head is cut short"));
        continue;
      }
      if (modules_.empty() && n != 0)
        faute(où, QStringLiteral("the demonstration module 0 must come first"));
      modules_[n] = s->TitreModule;
      relevé_.modules[n].mots = s->MotsModule;
      vérifieModule(n, *s, où);
      for (const QString& f : défautsDesBlocs(chemin(nom), ligne, *s, exemples_, textesDesBlocs_))
        faute(où, f);
    }
  }

  void vérifieModule(int n, const common::modules::Section& s, const QString& où) {
    // Three depths of checking: a revision module stops once its text, green words and picture are
    // found absent or reported, module 0 stops after its holes, and an ordinary module goes
    // through the picture, text length and green word count as well.
    const bool révision = estRévision(n);
    if (n >= 1 && s.TitreModule != titres_.value(n - 1))
      faute(où, QStringLiteral("its title differs from line %1 of titres.mlk").arg(n));
    if (s.TypeModule != (révision ? 1 : 0))
      faute(où, QStringLiteral("TypeModule %1").arg(s.TypeModule));
    vérifieMots(n, s, où);
    vérifieÉtapes(n, s, où);
    // vérifieFichierDeModules tests each line of the file the same way, so a text line equal to a
    // label or beginning like a section would be taken for one.
    for (const QString& ligne : s.lignesTexte)
      if (ligne.startsWith(QLatin1String("$jeu")) || ligne.startsWith(QLatin1String("$Modul")) ||
          kÉtiquettes.contains(ligne))
        faute(où, QStringLiteral("a line of its text reads as a block's line: ") + ligne);
    if (révision) {
      if (!s.lignesTexte.isEmpty() || !s.MotsVerts.isEmpty() || s.DessinModule != QLatin1String("pas de dessin"))
        faute(où, QStringLiteral("a revision module with a text, green words or a picture"));
      return;
    }
    vérifieTrous(s, où);
    if (n == 0)
      return;
    vérifieDessin(n, s, où);
    const qsizetype longueur = s.lignesTexte.join(QString()).remove(QStringLiteral("@@@")).simplified().size();
    if (longueur < 400 || longueur > 1100)
      faute(où, QStringLiteral("a text of %1 characters, not 400 to 1100").arg(longueur));
    if (s.MotsVerts.size() < 15 || s.MotsVerts.size() > 30)
      faute(où, QStringLiteral("%1 green words, not 15 to 30").arg(s.MotsVerts.size()));
  }

  // The presentation shows the cell at XDessin, YDessin of the sheet; a
  // cell past the sheet's edge shows nothing, one shared shows another
  // module's picture.
  void vérifieDessin(int n, const common::modules::Section& s, const QString& où) {
    if (!QRegularExpression("^image\\d\\d\\.mlk$").match(s.DessinModule).hasMatch() || s.DessinModule == "image01.mlk") {
      faute(où, QStringLiteral("no picture sheet of its own: ") + s.DessinModule);
      return;
    }
    // Each sheet is opened once and its size kept; an unreadable one keeps an invalid size, so
    // each module using it is reported. The format is read from the content since the file's
    // extension does not tell it.
    if (!feuilles_.count(s.DessinModule)) {
      QImageReader lecteur(chemin(s.DessinModule));
      lecteur.setDecideFormatFromContent(true);
      feuilles_[s.DessinModule] = lecteur.size();
    }
    const QSize feuille = feuilles_[s.DessinModule];
    const QRect cellule(s.XDessin, s.YDessin, kLargeurDessin, kHauteurDessin);
    // On a sheet 610 pixels wide a cell at x = 305 just fits, since 305 + 305 = 610; at 306 it is
    // refused. The same holds downwards with a height of 193.
    if (!feuille.isValid())
      faute(où, QStringLiteral("its picture sheet %1 is missing or holds no picture").arg(s.DessinModule));
    else if (!QRect(QPoint(), feuille).contains(cellule))
      faute(où, QStringLiteral("its picture cell at %1, %2 is not inside %3 (%4 x %5)")
                    .arg(s.XDessin)
                    .arg(s.YDessin)
                    .arg(s.DessinModule)
                    .arg(feuille.width())
                    .arg(feuille.height()));
    const QString place = s.DessinModule + QStringLiteral(" %1 %2").arg(s.XDessin).arg(s.YDessin);
    // emplace keeps the first module to use a cell, so each later one is told its number. Sharing
    // means the same sheet and the same corner.
    const auto [autre, nouvelle] = dessins_.emplace(place, n);
    if (!nouvelle)
      faute(où, QStringLiteral("its picture cell is the one of module %1").arg(autre->second));
  }

  void vérifieMots(int n, const common::modules::Section& s, const QString& où) {
    if (n >= 1 && (s.MotsModule.size() < 30 || s.MotsModule.size() > 40))
      faute(où, QStringLiteral("%1 words, not 30 to 40").arg(s.MotsModule.size()));
    if (QSet<QString>(s.MotsModule.begin(), s.MotsModule.end()).size() != s.MotsModule.size())
      faute(où, QStringLiteral("a word twice"));
    for (const QString& mot : s.MotsModule) {
      const auto e = relevé_.lexique.find(mot);
      const int voulu = common::lexique::numéroFichier(mot, 0);
      if (e == relevé_.lexique.end() || e->second.fichier != voulu) {
        faute(où, mot + QStringLiteral(" is not in its lexicon file ") + common::lexique::nomFichier(voulu));
        continue;
      }
      const int étudié = e->second.module;
      // Revision module 20 accepts words studied in modules 11 to 19, and module 90 those of 81 to
      // 89. An ordinary module accepts its own words only, and module 0 accepts words of any
      // module.
      if (estRévision(n) ? (étudié >= n || étudié < n - 9 || estRévision(étudié)) : (n >= 1 && étudié != n))
        faute(où, mot + QStringLiteral(" is studied in module %1").arg(étudié));
    }
  }

  void vérifieÉtapes(int n, const common::modules::Section& s, const QString& où) {
    const auto& jeux = s.ListeJeux;
    if (jeux.isEmpty() || jeux.size() > 30)
      faute(où, QStringLiteral("%1 steps").arg(jeux.size()));
    QSet<int16_t> isolés;
    for (qsizetype i = 0; i < jeux.size(); ++i) {
      const int16_t k = jeux[i];
      if (k < 1 || k > 31)
        faute(où, QStringLiteral("no exercise of kind %1").arg(k));
      if (n != 0 && k == kRécapitulation && (estRévision(n) || i != jeux.size() - 1))
        faute(où, QStringLiteral("the recapitulation elsewhere than at the last step of an ordinary module"));
      if (n != 0 && kIsolables.contains(k) && isolés.contains(k))
        faute(où, QStringLiteral("the isolatable kind %1 twice").arg(k));
      isolés.insert(k);
    }
    if (n == 0 || estRévision(n))
      return;
    if (jeux.size() < 10 || jeux.size() > 16)
      faute(où, QStringLiteral("%1 steps, not 10 to 16").arg(jeux.size()));
    // value gives 0 for an empty list, where last() may not be called, so a module without steps
    // is reported here too.
    if (!jeux.contains(kÉcritLeMot) || jeux.value(jeux.size() - 1) != kRécapitulation)
      faute(où, QStringLiteral("without a step of kind 2, or not ending with the recapitulation"));
  }

  // The recapitulation replayed: the k-th hole is the first token after the
  // previous hole that holds the k-th green word; that token, less its
  // separator, must be the green word itself.
  void vérifieTrous(const common::modules::Section& s, const QString& où) {
    const QStringList jetons = découpePh(s.lignesTexte.join(QString()));
    qsizetype t = 0;
    for (const QString& vert : s.MotsVerts) {
      if (!s.MotsModule.contains(vert))
        faute(où, QStringLiteral("the green word %1 is no module word").arg(vert));
      while (t < jetons.size() && !jetons[t].contains(vert))
        ++t;
      if (t == jetons.size()) {
        faute(où, QStringLiteral("the green word %1 gives no hole").arg(vert));
        // The search has used up the tokens, so no later green word could find a hole either.
        return;
      }
      // Trimming comes first because découpePh adds a blank after a full stop or comma: "dort. "
      // becomes "dort." and then "dort". A green "chat" that first meets "chats " yields "chats"
      // and is reported.
      QString jeton = jetons[t++].trimmed();
      if (!jeton.isEmpty() && estSéparateur(jeton.back()))
        jeton.chop(1);
      if (jeton != vert)
        faute(où, QStringLiteral("the green word %1 would make a hole of %2").arg(vert, jeton));
    }
  }

  void vérifieTextesAméliorés() {
    const QString nom = QString::fromUtf8("txt_améliorés.mlk");
    const QStringList l = lignes(nom);
    std::map<QString, int> vus;
    for (qsizetype i = 0; i < l.size();) {
      if (!l[i].startsWith(u'$')) {
        faute(nom, QStringLiteral("a line outside the records: ") + l[i]);
        ++i;
        continue;
      }
      const QString titre = l[i].mid(1);
      bool nombre = false;
      // A record is "$" and its title, a line count, then that many lines. A count that is absent
      // or not a number leaves nombre false.
      const int lignesTexte = l.value(i + 1).trimmed().toInt(&nombre);
      const QString texte = l.mid(i + 2, lignesTexte).join(QString());
      if (!nombre || lignesTexte < 1 || i + 2 + lignesTexte > l.size() || !texte.trimmed().endsWith(QLatin1String("@@@")))
        faute(nom + u' ' + titre, QStringLiteral("not a line count, then its lines ending with \"@@@\""));
      ++vus[titre];
      // A negative count still moves on by two lines, so the loop ends. An unreadable count is
      // taken as 0, and its text lines are then reported as outside the records.
      i += 2 + std::max(lignesTexte, 0);
    }
    for (const auto& [n, titre] : modules_) {
      if (n == 0 || estRévision(n))
        continue;
      // Looking up an absent title adds it with 0, which is reported. Erasing the title afterwards
      // leaves in vus only those that match no ordinary module.
      if (vus[titre] != 1)
        faute(QStringLiteral("module %1").arg(n), QStringLiteral("%1 records of its title in ").arg(vus[titre]) + nom);
      vus.erase(titre);
    }
    for (const auto& [titre, fois] : vus)
      faute(nom, QStringLiteral("a record of no ordinary module: ") + titre);
  }

  QString dossier_;
  QStringList titres_;
  QStringList fautes_;
  QHash<QString, QString> exemples_;   // each word's example sentence
  std::map<int, QString> modules_;   // the titles of the sections read
  std::map<QString, QSize> feuilles_;   // the picture sheets' sizes
  std::map<QString, int> dessins_;      // the module of each picture cell
  // Below module 0, so the first section passes the order test and labels before it are ignored.
  int dernierModule_ = -1;
};

} // namespace

// True for 10, 20, 30, 40, 50, 60 and 90; 70, 80 and 100 are not revision modules.
bool estRévision(int module) { return module == 90 || (module >= 10 && module <= 60 && module % 10 == 0); }

// "Le chat, dort." gives "Le ", "chat, " and "dort. ". A token keeps its closing separator, a
// second separator in a row only moves the start along, and text after the last separator gives no
// token.
QStringList découpePh(const QString& texte, Découpe façon) {
  const bool jeux = façon == Découpe::Jeux;
  QStringList jetons;
  // dernier starts at -1 so that a separator at index 0 counts as following another and makes no
  // token of its own.
  qsizetype début = 0, dernier = -1;
  for (qsizetype i = 0; i < texte.size(); ++i) {
    const QChar c = texte[i];
    if (!estSéparateur(c) && !(jeux && c == u'-'))
      continue;
    if (i - dernier == 1) {
      ++début;
    } else {
      QString jeton = texte.mid(début, i - début + 1);
      // In the games' way "dit : non" keeps the colon with its word, as "dit :"; the colon itself
      // is then skipped as a second separator in a row.
      if (jeux && c == u' ' && texte.mid(i + 1, 1) == QLatin1String(":"))
        jeton += u':';
      if (jeton.endsWith(u'.') || jeton.endsWith(u','))
        jeton += u' ';
      jetons << jeton;
      début = i + 1;
    }
    dernier = i;
  }
  return jetons;
}

// Takes off one mark at most: "porte-" gives "porte", while a closing apostrophe or colon stays.
QString motDuJeton(const QString& jeton) {
  QString mot = jeton.trimmed();
  if (!mot.isEmpty() && QStringLiteral(",.;?!-").contains(mot.back()))
    mot.chop(1);
  return mot;
}

QStringList défautsDuCours(const Relevé& r) {
  QStringList fautes;
  const auto faute = [&fautes](const QString& où, const QString& quoi) { fautes << où + QStringLiteral(": ") + quoi; };
  const auto module = [](int n) { return QStringLiteral("module %1").arg(n); };
  for (int n = 0; n <= kDernierModule; ++n)
    if (!r.modules.count(n))
      faute(module(n), QStringLiteral("missing"));
  for (auto m = r.modules.upper_bound(kDernierModule); m != r.modules.end(); ++m)
    faute(module(m->first), QStringLiteral("past the last module of the course, 130"));
  // Module 0 is entry 0 of each isolated exercise's list, never offered:
  // without one of its labels, every entry of that list would shift.
  for (const auto& [n, m] : r.modules)
    for (const QString& code : kÉtiquettes) {
      const auto fois = m.étiquettes.find(code);
      const int nombre = fois == m.étiquettes.end() ? 0 : fois->second;
      // An absent label counts as 0, a fault for module 0, which needs exactly one, and accepted
      // for the others.
      if (n == 0 ? nombre != 1 : nombre > 1)
        faute(module(n), QStringLiteral("the label %1 %2 times, not %3")
                             .arg(code)
                             .arg(nombre)
                             .arg(n == 0 ? "once" : "once at most"));
    }
  for (const auto& [mot, e] : r.lexique) {
    const QString où = common::lexique::nomFichier(e.fichier) + u' ' + mot;
    // When the module itself is absent, its words are not reported one by one; the missing module
    // already is.
    const auto m = r.modules.find(e.module);
    if (e.module < 1 || e.module > kDernierModule || estRévision(e.module))
      faute(où, QStringLiteral("its module %1 is no ordinary module").arg(e.module));
    else if (m != r.modules.end() && !m->second.mots.contains(mot))
      faute(où, QStringLiteral("module %1 does not hold it").arg(e.module));
  }
  // The duels draw a word of each length in each file.
  for (int f = 0; f < 4; ++f)
    for (qsizetype longueur = 4; longueur <= 11; ++longueur)
      if (!r.longueurs[f].count(longueur))
        faute(common::lexique::nomFichier(f + 1), QStringLiteral("no headword of %1 letters").arg(longueur));

  // The flags of MELKAVIISOL: one per module of each exercise.
  std::map<QString, int> modulesDe;
  // Adds 1 for each module but 0 that holds the label, however often it holds it, since n != 0 is
  // worth 1 or 0.
  for (const auto& [n, m] : r.modules)
    for (const auto& [code, fois] : m.étiquettes)
      modulesDe[code] += n != 0;
  for (const auto& e : items::melkavi::kExercicesIsolés) {
    const QString code = QString::fromLatin1(e.code);
    if (modulesDe[code] != e.nbModules)
      faute(code, QStringLiteral("in %1 modules, not %2").arg(modulesDe[code]).arg(e.nbModules));
  }
  if (r.lexique.size() <= 4000)
    faute(QStringLiteral("the lexicon"), QStringLiteral("%1 entries, not more than 4000").arg(r.lexique.size()));
  for (int f = 0; f < 4; ++f) {
    const QString nom = common::lexique::nomFichier(f + 1);
    if (f > 0 && r.premiers[f] != kBornes[f].première)
      faute(nom, QStringLiteral("its first headword is %1, not %2").arg(r.premiers[f], kBornes[f].première));
    if (f < 3 && r.derniers[f] != kBornes[f].dernière)
      faute(nom, QStringLiteral("its last headword is %1, not %2").arg(r.derniers[f], kBornes[f].dernière));
  }
  // A set drops words listed more than once; its order is not fixed, hence the sort of absents
  // below, which keeps the report the same from run to run.
  QSet<QString> secours;
  for (const auto& s : common::lexique::kMotsDeSecours)
    for (const char* mot : s.mots)
      secours.insert(QString::fromUtf8(mot));
  QStringList absents;
  for (const QString& mot : secours)
    if (!r.lexique.count(mot))
      absents << mot;
  absents.sort();
  for (const QString& mot : absents)
    faute(QStringLiteral("the duel's fallback word ") + mot, QStringLiteral("no lexicon word"));
  return fautes;
}

// The faults that faits returns are dropped here; it is run for what it leaves in relevé_. Each
// call reads the whole folder again.
Relevé relève(const QString& dossier) {
  Validation v(dossier);
  v.faits();
  return v.relevé_;
}

QStringList défauts(const QString& dossier) { return Validation(dossier).faits(); }

QStringList textesDesBlocs(const QString& dossier) {
  Validation v(dossier);
  v.faits();
  return v.textesDesBlocs_;
}

} // namespace melkavi::validateur

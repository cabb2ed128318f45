/*
 * Reads module sections out of numbered text files. A section opens with a "$Modul" line;
 * litSection() parses the fields that follow it, while ouvreBloc() finds a block line inside the
 * section and hands back the file placed just after it, for the caller to read on and own.
 */
#include "common/modulesmlk.h"

#include "platform/files.h"

namespace common::modules {
namespace {

using platform::TextFile;

bool estEnTêteDeSection(const QString& ligne) { return ligne.startsWith(QLatin1String("$Modul")); }

// Reads lines up to `ligne`; false at the end of the file or, when
// `dansSection`, at the next section's header.
bool avanceJusquà(TextFile& f, const QString& ligne, bool dansSection) {
  while (!f.eof()) {
    const QString lue = f.readLine();
    // The whole line must match, so a search for "$Modul1" passes over "$Modul12".
    if (lue == ligne)
      return true;
    if (dansSection && estEnTêteDeSection(lue))
      return false;
  }
  return false;
}

int16_t nombre(TextFile& f) { return f.readInteger16(); }

QStringList items(TextFile& f, int n) {
  QStringList liste;
  for (int i = 0; i < n; ++i)
    liste << f.readItem();
  return liste;
}

} // namespace

// The bounds are inclusive: 82 is in file 2, 83 in file 3, and anything above 110 in file 4.
int16_t numéroFichier(int module) {
  if (module <= 50)
    return 1;
  if (module <= 82)
    return 2;
  if (module <= 110)
    return 3;
  return 4;
}

QString nomFichier(int16_t numéro) { return QStringLiteral("data%1.mlk").arg(numéro, 2, 10, QChar(u'0')); }

QString enTête(int module) { return QStringLiteral("$Modul") + QString::number(module); }

QString ligneBloc(int étape) { return QStringLiteral("$jeu") + QString::number(étape); }

// The reads must follow the order of the fields in the file. Only errors met while parsing become
// nullopt; opening and searching stand outside the try, so their errors reach the caller.
std::optional<Section> litSection(const QString& fichier, const QString& tête) {
  TextFile f(fichier, TextFile::Mode::Input);
  if (!avanceJusquà(f, tête, false))
    return std::nullopt;
  try {
    Section s;
    s.TypeModule = nombre(f);
    s.TitreModule = f.readItem();
    s.DessinModule = f.readItem();
    s.XDessin = nombre(f);
    s.YDessin = nombre(f);
    const int16_t nbLignes = nombre(f);
    for (int i = 0; i < nbLignes; ++i)
      s.lignesTexte << f.readLine();
    s.MotsVerts = items(f, nombre(f));
    const int16_t nbMots = nombre(f);
    for (int i = 0; i < nbMots; ++i) {
      s.MotsModule << f.readItem();
      s.CodesMots << f.readItem();
    }
    const int16_t nbEtapes = nombre(f);
    for (int i = 0; i < nbEtapes; ++i)
      s.ListeJeux << nombre(f);
    return s;
  } catch (const platform::FileError&) {
    return std::nullopt;   // the file ends inside the section's head
  }
}

std::unique_ptr<TextFile> ouvreBloc(const QString& fichier, const QString& tête, const QString& ligne) {
  auto f = std::make_unique<TextFile>(fichier, TextFile::Mode::Input);
  // The second search stops at the next header, so a block of the same name in a later section is
  // not taken.
  if (!avanceJusquà(*f, tête, false) || !avanceJusquà(*f, ligne, true))
    return nullptr;
  return f;
}

std::unique_ptr<TextFile> ouvreBlocIsolé(const QString& fichier, const QString& tête, const QString& code,
                                         int16_t& étape) {
  auto f = ouvreBloc(fichier, tête, code);
  if (!f || f->eof())
    return nullptr;
  // Skips the four characters of "$jeu": "$jeu12" gives 12, and a rest that is no number gives 0.
  étape = int16_t(f->readItem().mid(4).toInt());
  return f;
}

QStringList litTitres(const QString& chemin) {
  QStringList titres;
  try {
    TextFile f(chemin, TextFile::Mode::Input);
    while (!f.eof())
      titres << f.readItem();
  } catch (const platform::FileError&) {
    // No title file: no titles.
  }
  return titres;
}

} // namespace common::modules

/*
 * Prints a composed text line by line on the printer, cutting lines that are too wide and starting
 * new pages by a running count of printed lines. ImprimeDoc drives the job, and Page cuts each
 * line and reports the extra lines this made. Widths for cutting come from the screen measure,
 * while the printer's own measure decides whether a line needs cutting.
 */
#include "impression.h"

#include "platform/messagebox.h"
#include "platform/printer.h"

#include <cmath>

namespace melkavi::fiches {

namespace {

// A run of characters that the cutting finds no break in.
struct SansCoupure {};

bool estCoupure(QChar c) { return QStringLiteral(" ,.?;!").contains(c); }

class Page {
public:
  Page(platform::Printer& imprimante, const QString& police, int16_t taille, const MesureÉcran& écran)
      : imprimante_(imprimante), police_(police), taille_(taille), écran_(écran) {
    marge_ = std::nearbyint(écran.largeur(QStringLiteral("AAAA")));
  }

  void prendPolice() { imprimante_.Font = QFont(police_, taille_); }

  // Prints one line of the document, cut where it is wider than the page;
  // gives the number of pieces cut off before its last one.
  int imprime(QString reste) {
    int coupés = 0;
    for (;;) {
      prendPolice();
      if (reste.isEmpty()) {
        imprimante_.Print();
        return coupés;
      }
      if (imprimante_.TextWidth(reste.chopped(1)) + marge_ <= imprimante_.ScaleWidth()) {
        imprimante_.Print(reste);
        return coupés;
      }
      qsizetype n = reste.size();
      const double place = imprimante_.ScaleWidth() - 3 * marge_;
      // First shortens the piece until it fits by the screen measure, then moves back to a break
      // character, which stays at the end of the piece. If "Le petit chat" fits up to "Le petit
      // ch", n goes from 11 back to 9: "Le petit" is printed without its blank and "chat" remains.
      while (n > 1 && écran_.largeur(reste.left(n - 1)) >= place)
        --n;
      while (n > 0 && !estCoupure(reste.at(n - 1)))
        --n;
      if (n == 0)
        throw SansCoupure{};
      imprimante_.Print(reste.left(reste.at(n - 1) == u' ' ? n - 1 : n));
      ++coupés;
      reste = reste.mid(n);
    }
  }

private:
  platform::Printer& imprimante_;
  QString police_;
  int16_t taille_;
  const MesureÉcran& écran_;
  double marge_ = 0;
};

} // namespace

bool ImprimantePrête() {
  // The answer is the user's alone; the printer itself is not queried.
  return platform::MsgBox(QStringLiteral("Avez-vous pensé à brancher votre imprimante ?"),
                          platform::vbOKCancel | platform::vbExclamation, QStringLiteral("ATTENTION"))
         == platform::vbOK;
}

bool ImprimeDoc(platform::Printer& imprimante, const QString& texte, const QString& police, int16_t taille,
                const MesureÉcran& écran) {
  try {
    imprimante.Print();
    Page page(imprimante, police, taille, écran);
    page.prendPolice();
    const int lignesParPage = int(14700 / écran.hauteur(QStringLiteral("A")));
    QStringList lignes = texte.split(QStringLiteral("\r\n"));
    // A text ending in a line break splits into a last empty piece, which would print as an extra
    // line.
    const bool finieParUnSaut = lignes.last().isEmpty();
    if (finieParUnSaut)
      lignes.removeLast();
    int compteur = 0;
    for (qsizetype i = 0; i < lignes.size(); ++i) {
      ++compteur;
      compteur += page.imprime(lignes.at(i));
      const bool saut = i + 1 < lignes.size() || finieParUnSaut;
      if (saut && lignesParPage > 0 && compteur % lignesParPage == 0) {
        imprimante.NewPage();
        imprimante.Print();
        page.prendPolice();
      }
    }
    imprimante.EndDoc();
    return true;
  } catch (const SansCoupure&) {
  } catch (const platform::PrinterError&) {
  }
  // Reached only after an exception, since success has already returned; the unfinished job is
  // dropped before the message appears.
  imprimante.KillDoc();
  platform::MsgBox(QStringLiteral("Une erreur a été détectée. Peut-être un problème d'imprimante.\n"
                                  "Essayez de diminuer la taille des caractères."),
                   platform::vbCritical, QStringLiteral("ATTENTION"));
  return false;
}

} // namespace melkavi::fiches

#pragma once
// The series as the editor shows it and prints it: the view's lines, the
// text prepared for printing, and that text cut into printed lines and
// pages.
#include "module.h"

#include <QStringList>
#include <vector>

namespace kerta {

// Sentence i as the exercises play it with its own word, before any variant.
QString phraseJouée(const Série& s, int i);
// One line a sentence: " 1 > " and the sentence with its varying word.
QString texteVue(const Série& s);
// TexteImpr: the header, then the sentences; with tout, the variants and
// intruders, or the questions and answers, under each.
QString texteImpression(const Série& s, const QString& NomThème, bool tout);
// The pages as they print: lines of at most 80 characters, a longer one cut
// after a blank or a mark and continued after 8 blanks, 60 lines a page.
std::vector<QStringList> pagesImprimées(const QString& TexteImpr);

} // namespace kerta

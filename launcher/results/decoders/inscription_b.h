#pragma once
// Plugs in the decoders of the newer programs and of the phonetic-
// decoding, crossword and revision programs, in both results forms.
namespace vantelo::resultats {

class RegistreDécodeurs;
class RegistreVT2;

void inscritB(RegistreDécodeurs& registre);
void inscritB(RegistreVT2& registre);

} // namespace vantelo::resultats

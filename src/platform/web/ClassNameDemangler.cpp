// The page's own __cxa_demangle, in place of the C++ library's, which is a tenth of the engine's code
// in size: the names the engine prints (base/TypeName, a stray exception's type) are classes', plain or
// inside namespaces ("14GameController", "N8platform16MissingReferenceE"). Any other name is answered as
// not one it reads (status -2), and is printed as it is. Built for the web only.

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// "N" (length name)+ "E" or one (length name): the names joined by "::"; false for anything else.
bool ReadClassName(const char* mangled, std::string& name) {
  const bool nested = *mangled == 'N';
  const char* at = nested ? mangled + 1 : mangled;
  do {
    if (!std::isdigit(static_cast<unsigned char>(*at)) || *at == '0') return false;
    char* end = nullptr;
    const unsigned long length = std::strtoul(at, &end, 10);
    if (std::strlen(end) < length) return false;
    if (!name.empty()) name += "::";
    name.append(end, length);
    at = end + length;
  } while (nested && *at != 'E');
  return *(nested ? at + 1 : at) == '\0';
}

}  // namespace

extern "C" char* __cxa_demangle(const char* mangled, char* buffer, size_t* length, int* status) {
  int result = -3;  // as the library's: -3 a bad argument, -2 not a name it reads, -1 no memory
  char* demangled = nullptr;
  std::string name;
  if (mangled && !buffer && !length) {
    result = -2;
    if (ReadClassName(mangled, name)) {
      demangled = static_cast<char*>(std::malloc(name.size() + 1));
      result = demangled ? 0 : -1;
      if (demangled) std::memcpy(demangled, name.c_str(), name.size() + 1);
    }
  }
  if (status) *status = result;
  return demangled;
}

// Built with exactly the include paths the program's own code has. It must not compile: the
// toolkit is the platform layer's business alone.
#include <QWidget>

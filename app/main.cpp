#include "app/shell.h"

int main() { app::MainMenu(); }

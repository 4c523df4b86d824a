// The program of the link check (CMakeLists.txt): it does nothing; what
// counts is that one folder's objects link with the folders below it alone.
int main() { return 0; }

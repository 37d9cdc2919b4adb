// Stands for a library a plugin links to that the system lacks (Qt WebEngine
// where a package only recommended it): built, but where no loader looks.
extern "C" int worvel_absent_library_value() {
    return 1;
}

c an include whose file does not exist
painfo
include missing.hx ; painfo
painfo

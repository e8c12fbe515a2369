// Lets a library be configured while its folder is still empty.

c Two surfaces from the largest surface number there is
wfsd 9223372036854775807 mesh.obj ;

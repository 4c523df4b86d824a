c The first of two surfaces numbered past 2^63 - 1 by an expression
wfsd [2**63] mesh.obj ;

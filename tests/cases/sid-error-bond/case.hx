c A negative bond type flag of a rebar.
sid 1 rebar rbibond -1 ;

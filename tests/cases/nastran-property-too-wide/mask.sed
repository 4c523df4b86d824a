s/^\$ NASTRAN bulk data deck written by Hexmaker .*/$ NASTRAN bulk data deck written by Hexmaker VERSION on DATE/

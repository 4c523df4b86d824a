s#^/COM, Hexmaker .*#/COM, Hexmaker (version) (date)#

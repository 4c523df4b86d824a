s#^TITLE     version .* on .*#TITLE     version (version) on (date)#

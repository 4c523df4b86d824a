s#^Current directory is  .*/run#Current directory is  (run)#

// create

let x = 5
add y x 1
msgbox "Hello world" 0 "My title"

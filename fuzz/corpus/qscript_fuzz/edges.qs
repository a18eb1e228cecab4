for 3 -> 1 i negative
not a brace
}
"
""
" "

# The dashboard, notifications, support chat and assistant: their screen
# tests build each screen in the screenshot tool's host.
foreach(test IN ITEMS tst_dashboard_screens tst_notifications_screens tst_support_chat_screens
                      tst_ai_screens)
  if(TARGET ${test})
    target_link_libraries(${test} PRIVATE zelvaro_screen_host)
  endif()
endforeach()

# "demo" on the dashboard, the notifications, the support chat and the
# assistant, through the accessibility interface.
zelvaro_add_atspi_test(dashboard atspi/test_dashboard.py)

# "demo" on the dashboard, the notifications, the support chat and the
# assistant, through the accessibility interface.
zelvaro_add_atspi_test(dashboard atspi/test_dashboard.py)

import type { TranslationTable } from '../../types';

export default {
  'menuBar.open': 'Open Quorvane',
  'menuBar.quit': 'Quit Quorvane',
  'menuBar.tooltipNone': 'Quorvane: nothing left today',
  'menuBar.tooltip': { one: 'Quorvane: {count} thing left today', other: 'Quorvane: {count} things left today' },
  'menuBar.addPlaceholder': 'Add a task for today',
  'menuBar.stillRunningTitle': 'Quorvane is still running',
  'menuBar.stillRunningLinux': "It's in the system tray, so reminders still ring. To quit, open the icon's menu and choose Quit Quorvane.",
  'menuBar.settingTray': 'Keep Quorvane in the system tray',
  'menuBar.hintLinux': "Today's tasks and habits one click away, and reminders keep ringing after you close the window.",
} satisfies TranslationTable;

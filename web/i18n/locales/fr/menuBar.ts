import type { TranslationTable } from '../../types';

export default {
  'menuBar.open': 'Ouvrir Quorvane',
  'menuBar.quit': 'Quitter Quorvane',
  'menuBar.tooltipNone': 'Quorvane : plus rien aujourd’hui',
  'menuBar.tooltip': { one: 'Quorvane : encore {count} chose aujourd’hui', many: 'Quorvane : encore {count} choses aujourd’hui', other: 'Quorvane : encore {count} choses aujourd’hui' },
  'menuBar.addPlaceholder': 'Ajouter une tâche pour aujourd’hui',
  'menuBar.stillRunningTitle': 'Quorvane est toujours ouvert',
  'menuBar.stillRunningLinux': 'Il est dans la zone de notification, donc les rappels sonnent toujours. Pour quitter, ouvrez le menu de l’icône et choisissez « Quitter Quorvane ».',
  'menuBar.settingTray': 'Garder Quorvane dans la zone de notification',
  'menuBar.hintLinux': 'Les tâches et habitudes du jour à un clic, et les rappels sonnent même après la fermeture de la fenêtre.',
} satisfies TranslationTable;

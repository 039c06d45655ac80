import type { TranslationTable } from '../../types';

export default {
  'updater.quorvaneIsAvailable': 'Quorvane {version} está disponível',
  'updater.updateAndRestart': 'Atualizar e reiniciar',
  'updater.downloadingUpdate': 'Baixando atualização…',
  'updater.updateFailed': 'Falha na atualização: {message}',
  'updater.youreOn': 'Você está no Quorvane {version}',
  'updater.checkForUpdates': 'Verificar atualizações',
  'updater.managedInstall': 'O gerenciador de pacotes do seu sistema mantém o Quorvane atualizado (por exemplo, yay -Syu no Arch).',
  'updater.microsoftStore': 'A Microsoft Store mantém o Quorvane atualizado.',
  'updater.checking': 'Verificando…',
  'updater.upToDate': 'Você está com a versão mais recente.',
  'updater.couldNotCheck': 'Não foi possível verificar atualizações: {message}',
  'updater.updateAvailable': 'Há uma atualização disponível',
  'updater.automaticNote':
    'O Quorvane também verifica sozinho ao abrir e a cada poucas horas, e mostra um ponto vermelho em Configurações quando há uma nova versão. A atualização mantém todas as suas tarefas e configurações, então não é preciso baixar o instalador de novo.',
} satisfies TranslationTable;

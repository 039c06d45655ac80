import type { TranslationTable } from '../../types';

export default {
  'updater.quorvaneIsAvailable': 'Quorvane {version} 버전을 사용할 수 있습니다',
  'updater.updateAndRestart': '업데이트 후 다시 시작',
  'updater.downloadingUpdate': '업데이트 다운로드 중…',
  'updater.updateFailed': '업데이트 실패: {message}',
  'updater.youreOn': 'Quorvane {version} 사용 중',
  'updater.checkForUpdates': '업데이트 확인',
  'updater.managedInstall': '시스템의 패키지 관리자가 Quorvane을 최신 상태로 유지합니다(예: Arch의 경우 yay -Syu).',
  'updater.microsoftStore': 'Microsoft Store에서 Quorvane을 최신 상태로 유지합니다.',
  'updater.checking': '확인 중…',
  'updater.upToDate': '최신 버전입니다.',
  'updater.couldNotCheck': '업데이트를 확인할 수 없습니다: {message}',
  'updater.updateAvailable': '업데이트가 있습니다',
  'updater.automaticNote':
    'Quorvane은 열릴 때와 몇 시간마다 스스로 확인하며, 새 버전이 있으면 설정에 빨간 점을 표시합니다. 업데이트해도 모든 할 일과 설정이 그대로 유지되므로 설치 프로그램을 다시 다운로드할 필요가 없습니다.',
} satisfies TranslationTable;

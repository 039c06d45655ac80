import type { TranslationTable } from '../../types';

export default {
  'main.signedIn': 'Đã đăng nhập',
  'main.signInFailed': 'Đăng nhập thất bại ({authError})',
  'main.cannotSave': 'Hiện không thể lưu các thay đổi của bạn. Hãy để Quorvane mở: ứng dụng sẽ tiếp tục thử.',
  'main.workAtRisk': 'Việc lưu liên tục thất bại nên các thay đổi từ đó có thể bị mất. Hãy tải xuống một bản sao dữ liệu để giữ chúng; Quorvane vẫn tiếp tục thử.',
  'main.closeUnsaved': 'Các thay đổi mới nhất của bạn chưa được lưu. Vẫn đóng Quorvane và mất chúng?',
  'main.dataKeptAside': 'Không đọc được một phần dữ liệu đã lưu. Dữ liệu đó đã được cất riêng, và các thay đổi của bạn vẫn được lưu.',
  'main.dataNotSaved': 'Không mở được dữ liệu đã lưu. Không có gì được ghi đè lên, nên các thay đổi lúc này sẽ không được lưu.',
  'main.databaseKeptAside':
    'Không mở được dữ liệu đã lưu. Dữ liệu được giữ nguyên trong thư mục “damaged-storage” của thư mục dữ liệu Quorvane, và ứng dụng đã bắt đầu lại: các thay đổi của bạn được lưu.',
  'main.databaseEmpty':
    'Dữ liệu đã lưu của bạn trống: tệp cơ sở dữ liệu không chứa gì nên không có gì để tải. Những gì còn bên cạnh đã được giữ trong thư mục “damaged-storage” của thư mục dữ liệu Quorvane, và đã bắt đầu lại từ đầu.',
  'main.databaseLogMissing':
    'Nhật ký các thay đổi gần đây bên cạnh dữ liệu đã lưu bị thiếu, nên các thay đổi mới nhất có thể đã mất. Một bản sao dữ liệu như khi tìm thấy đã được giữ trong thư mục “damaged-storage” của thư mục dữ liệu Quorvane; phần còn lại đã được tải.',
  'main.recordsKeptAside': { other: '{count} bản ghi đã lưu không đọc được (không có id hoặc bị hỏng) và đã bị bỏ ra. Dữ liệu như khi tìm thấy đã được cất riêng; mọi thứ khác đã được tải và lưu.' },
  'main.recordsNotKept': { other: '{count} bản ghi đã lưu không đọc được, và dữ liệu như khi tìm thấy không thể cất riêng. Không ghi đè lên nó, nên các thay đổi lúc này không được lưu.' },
} satisfies TranslationTable;
